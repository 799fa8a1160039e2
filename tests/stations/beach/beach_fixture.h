#pragma once
// The beach level scene played headless, by pointer: the open order, the supplies by their
// buttons, items dragged by their world position.
#include <functional>
#include <string>

#include "frame/GameManager.h"
#include "frame/SceneIndex.h"
#include "stations/beach/Level2.h"
#include "stations/beach/Level2Drag.h"
#include "tests/stations/common/level_scene.h"

namespace beach_test {

inline constexpr int kBeachLevel = scene_index::kBeachLevel;
// Inside the juice machine's drop-zone indicator.
inline constexpr stage::Vec3 kDropZone{-3.314f, 1.944f, 0};
inline constexpr stage::Vec3 kDustBin{5.6f, -2.3f, 0};
inline constexpr stage::Vec3 kGlassArea{0.1f, -1.1f, 0};
// Over each ice bowl's scoop area, by flavour "001".."004".
inline constexpr stage::Vec3 kBowlAt[] = {
    {3.06f, -1.55f, 0}, {1.86f, -1.55f, 0}, {-3.22f, -1.55f, 0}, {-2.0f, -1.55f, 0}};

class BeachScene : public station_test::LevelScene<Level2, Level2Drag> {
 protected:
  BeachScene() : LevelScene(kBeachLevel, "Level2") {}

  // Starts with the first seed whose first order passes the test (a, order, order1).
  void start_with(const std::function<bool(int, int, int)>& wanted,
                  std::function<void(stage::Prefs&)> before = {}) {
    LevelScene::start_with([&] { return wanted(level->a, level->order, level->order1); }, before);
  }
  // One-item order of this kind, or two-item order of these kinds.
  void start_with_one(int kind) {
    start_with([kind](int a, int o, int) { return a == 0 && o == kind; });
  }
  void start_with_two(int first, int second) {
    start_with([=](int a, int o, int o1) { return a == 1 && o == first && o1 == second; });
  }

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
};

}  // namespace beach_test
