#pragma once
// The desert level scene played headless, by pointer: orders drawn by seed, supplies by their
// buttons, items dragged from where they stand.
#include <functional>
#include <string>

#include "frame/GameManager.h"
#include "frame/SceneIndex.h"
#include "stations/desert/Level3.h"
#include "stations/desert/Level3Drag.h"
#include "tests/stations/common/level_scene.h"

namespace desert_test {

inline constexpr int kDesertLevel = scene_index::kDesertLevel;
inline constexpr int kJuiceKind = 0, kBottleKind = 1, kIceKind = 2;

class DesertScene : public station_test::LevelScene<Level3, Level3Drag> {
 protected:
  DesertScene() : LevelScene(kDesertLevel, "Level3") {}

  // Starts with the first seed whose first order fits: `a` (0 one item, 1 two items) and the
  // kinds of its items (-1: any).
  void start_with_order(int a, int first = -1, int second = -1,
                        std::function<void(stage::Prefs&)> before = {}) {
    start_with(
        [&] {
          return level->a == a && (first < 0 || level->order == first) &&
                 (a == 0 || second < 0 || level->order1 == second);
        },
        before);
  }

  // The shown kind object of ordered item g (1 or 2).
  stage::Object* kind_object(int g, int kind) const { return bubble()->child(g)->child(kind); }
  stage::Object* holder_item(const std::string& holder) const {
    stage::Object* o = h->find(holder);
    return o && o->child_count() > 0 ? o->child(0) : nullptr;
  }

  // The roads through the kitchen, by pointer.
  // The bowl into the machine and the machine's button: one juice glass, pulsing, draggable.
  stage::Object* make_juice() {
    stage::Object* bowl = h->find("Mango_Bowl");
    drag_item(bowl, level->m_ind->position());
    h->seconds(3.7);
    press_button("Machine_Button");
    h->seconds(1.3);
    return holder_item("Glass_Container");
  }
  // The spoon fetches a scoop from each tub in turn and puts it into the glass.
  // A new glass first grows in; it is filled once it has.
  stage::Object* make_ice_cream(int tub1, int tub2) {
    for (int i = 0; i < 90; ++i) {
      stage::Object* glass = holder_item("Glass1_Container");
      if (glass && glass->local_scale().x == 1.0f) break;
      h->step();
    }
    for (int tub : {tub1, tub2}) {
      stage::Object* spoon = h->find("Spoon");
      EXPECT_TRUE(h->press(spoon->position()));
      EXPECT_TRUE(h->move(area("Ice" + std::to_string(tub) + "_Rect")));
      EXPECT_TRUE(h->move(area("Glass1_Rect")));
      h->release();
      h->step();
    }
    h->step();
    return holder_item("Glass1_Container");
  }
  stage::Vec3 area(const std::string& name) const {
    stage::Object* o = h->find(name);
    return o ? o->position() : stage::Vec3{};
  }

  // Gives the shown kind objects of the open order these looks.
  void bottle_look(int g, const char* path) { item::set_sprite(kind_object(g, kBottleKind), path); }
  void scoop_looks(int g, const char* slot1, const char* slot2) {
    item::set_sprite(kind_object(g, kIceKind)->child(1), slot1);
    item::set_sprite(kind_object(g, kIceKind)->child(2), slot2);
  }
};

}  // namespace desert_test
