#pragma once
// The pizza level scene played headless, by pointer: buttons pressed, items dragged by their
// world position, and helpers to reach an open order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"
#include "frame/ScaleBtnEffect.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"
#include "stations/pizza/Level4.h"
#include "stations/pizza/Level4Drag.h"
#include "tests/stations/common/level_scene.h"

namespace pizza_test {

inline constexpr int kPizzaLevel = 7;
// A button's message arrives once its scale-up (0.05 s of real time) is over.
inline constexpr int kMessageFrames = 3;

class PizzaScene : public station_test::LevelScene<Level4> {
 protected:
  PizzaScene() : LevelScene(kPizzaLevel, "Level4") {}

  // Starts with the first seed whose first order is of kind `kind` (0 one item, 1 two items).
  void start_with_order(int kind, std::function<void(stage::Prefs&)> before = {}) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      start(seed, before);
      ASSERT_TRUE(until_order());
      if (level->a == kind) return;
    }
    FAIL() << "no seed gives an order of kind " << kind;
  }

  stage::Object* customer() const {
    return h->find("Character" + std::to_string(level->character));
  }
  stage::Object* bubble() const { return customer()->child(1); }
  // Gives the open order's items these sprites: item 1, then item 2.
  void order_sprites(const char* first, const char* second = nullptr) {
    item::set_sprite(bubble()->child(1), first);
    if (second) item::set_sprite(bubble()->child(2), second);
  }

  stage::Object* part(const std::string& holder, std::initializer_list<int> path) const {
    stage::Object* o = h->find(holder);
    for (int i : path) o = o ? o->child(i) : nullptr;
    return o;
  }
  static bool shown(const stage::Object* o) { return item::shown(o); }
  static std::string sprite(const stage::Object* o) { return item::sprite_name(o); }
  static int order(const stage::Object* o) { return item::sorting_order(o); }
  static bool draggable(const stage::Object* o) { return o->get<Level4Drag>() != nullptr; }
  static bool pulsing(const stage::Object* o) { return o->get<ScaleBtnEffect>() != nullptr; }

  // Presses a button by pointer and steps until its message has arrived, after the pause that
  // follows its last press.
  void press_button(const std::string& name) {
    LevelScene::press_button(name);
    if (HasFatalFailure()) return;
    h->seconds(0.3);  // the button's rest after a release
  }

  // The roads through the kitchen by buttons. Each leaves its plate complete, pulsing and
  // draggable.
  void make_pizza() {
    press_button("Dough_Bowl");
    for (const char* b : {"Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl", "Cheese_Bowl"})
      press_button(b);
    h->step();
  }
  void make_nachos() {
    for (const char* b : {"Chips_Bowl", "Ketchup_Bottle", "Nacho_Cheese_Bowl", "Olive_Bowl"})
      press_button(b);
    h->step();
  }
  // A plate dragged into the oven, and the bake waited out.
  void bake(const char* plate) {
    drag_item(h->find(plate), h->find("Pizza_Rect")->position());
    h->seconds(2.3);
  }
  stage::Object* pour_cola() {
    press_button("Coke_Machine_Button");
    h->seconds(1.6);
    stage::Object* cups = h->find("Coke_Container");
    EXPECT_EQ(cups->child_count(), 1);
    return cups->child_count() == 1 ? cups->child(0) : nullptr;
  }
};

}  // namespace pizza_test
