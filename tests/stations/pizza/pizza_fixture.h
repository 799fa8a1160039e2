#pragma once
// The pizza level scene played headless, by pointer: buttons pressed, items dragged by their
// world position, and helpers to reach an open order.
#include <functional>
#include <string>

#include "frame/SceneIndex.h"
#include "stations/pizza/Level4.h"
#include "stations/pizza/Level4Drag.h"
#include "tests/stations/common/level_scene.h"

namespace pizza_test {

inline constexpr int kPizzaLevel = scene_index::kPizzaLevel;

class PizzaScene : public station_test::LevelScene<Level4, Level4Drag> {
 protected:
  PizzaScene() : LevelScene(kPizzaLevel, "Level4") {}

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
  stage::Object* pour_cola() { return made_by("Coke_Machine_Button", 1.6, "Coke_Container"); }
};

}  // namespace pizza_test
