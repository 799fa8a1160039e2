#pragma once
// The beach level scene played headless, by pointer: the open order, the supplies by their
// buttons, items dragged by their world position.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/GameManager.h"
#include "frame/Mediation.h"
#include "frame/ScaleBtnEffect.h"
#include "frame/SpriteButton.h"
#include "stations/beach/Level2.h"
#include "stations/beach/Level2Drag.h"
#include "stations/common/ItemState.h"
#include "tests/stations/common/level_scene.h"

namespace beach_test {

inline constexpr int kBeachLevel = 5;
// A button's message arrives once its scale-up (0.05 s of real time) is over.
inline constexpr int kMessageFrames = 3;
// Inside the juice machine's drop-zone indicator.
inline constexpr stage::Vec3 kDropZone{-3.314f, 1.944f, 0};
inline constexpr stage::Vec3 kDustBin{5.6f, -2.3f, 0};
inline constexpr stage::Vec3 kGlassArea{0.1f, -1.1f, 0};
// Over each ice bowl's scoop area, by flavour "001".."004".
inline constexpr stage::Vec3 kBowlAt[] = {
    {3.06f, -1.55f, 0}, {1.86f, -1.55f, 0}, {-3.22f, -1.55f, 0}, {-2.0f, -1.55f, 0}};

class BeachScene : public station_test::LevelScene<Level2> {
 protected:
  BeachScene() : LevelScene(kBeachLevel, "Level2") {}

  // Starts with the first seed whose first order passes the test (a, order, order1).
  void start_with(const std::function<bool(int, int, int)>& wanted,
                  std::function<void(stage::Prefs&)> before = {}) {
    for (uint64_t seed = 1; seed < 400; ++seed) {
      start(seed, before);
      ASSERT_TRUE(until_order());
      if (wanted(level->a, level->order, level->order1)) return;
    }
    FAIL() << "no seed gives the order wanted";
  }
  // One-item order of this kind, or two-item order of these kinds.
  void start_with_one(int kind) {
    start_with([kind](int a, int o, int) { return a == 0 && o == kind; });
  }
  void start_with_two(int first, int second) {
    start_with([=](int a, int o, int o1) { return a == 1 && o == first && o1 == second; });
  }

  stage::Object* customer() const {
    return h->find("Character" + std::to_string(level->character));
  }
  stage::Object* bubble() const { return customer()->child(1); }
  // The shown kind object of ordered item g (1 or 2) of the open bubble.
  stage::Object* ordered(int g) const {
    stage::Object* item = bubble()->child(g);
    for (int k = 0; k < 3; ++k)
      if (item->child(k)->active_self()) return item->child(k);
    return nullptr;
  }
  // Gives ordered ice cream g these flavours ("001".."004") in slots 1 and 2.
  void order_flavours(int g, const char* first, const char* second) {
    stage::Object* ice = bubble()->child(g)->child(2);
    item::set_sprite(ice->child(1), (std::string("beach/") + first).c_str());
    item::set_sprite(ice->child(2), (std::string("beach/") + second).c_str());
  }

  static bool shown(const stage::Object* o) { return item::shown(o); }
  static std::string sprite(const stage::Object* o) { return item::sprite_name(o); }
  static int order(const stage::Object* o) { return item::sorting_order(o); }
  static int drags(const stage::Object* o) {
    return static_cast<int>(o->get_all<Level2Drag>().size());
  }
  static bool pulsing(const stage::Object* o) { return o->get<ScaleBtnEffect>() != nullptr; }
  stage::Object* only_child(const std::string& holder) const {
    stage::Object* o = h->find(holder);
    return o && o->child_count() == 1 ? o->child(0) : nullptr;
  }

  // Drags the spoon through a path of points without letting go in between, then lets go.
  void spoon_through(std::initializer_list<stage::Vec3> path) {
    stage::Object* spoon = h->find("Spoon");
    ASSERT_TRUE(h->press(spoon->position()));
    for (const auto& p : path)
      for (int i = 0; i < 8; ++i) h->move(p);
    h->release();
  }

  // Whole roads to a ready item, by pointer.
  stage::Object* make_juice();
  stage::Object* make_popcorn();
  // An ice-cream glass filled with these flavours, in this order ("001".."004").
  stage::Object* make_ice_cream(const char* first, const char* second);

  // Collects the newest coin by a tap and returns the stored coins afterwards.
  int collect_coin();
};

}  // namespace beach_test
