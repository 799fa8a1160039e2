#pragma once
// The ice-land level scene played headless: the open order, the two drink lines worked by
// presses and drags as a child plays them.
#include <string>
#include <vector>

#include "frame/SceneIndex.h"
#include "stations/iceland/Level5.h"
#include "stations/iceland/Level5Drag.h"
#include "tests/stations/common/level_scene.h"

namespace ice_test {

inline constexpr int kIceLevel = scene_index::kIceLevel;

// The names of one drink line, as the scene holds them.
struct Line {
  const char* cup_button;
  const char* cup;
  const char* jar;
  const char* jar_indicator;
  const char* second;
  const char* second_indicator;  // the water glass's is the level's water_glass_ind
  const char* machine_button;
  const char* machine_sound;
  const char* lever;
  const char* drink;
  const char* drink_sprite;
};

inline const Line kLine1{"Cups1",           "Coffe1_Cup",
                         "Coffee_Jar",      "Coffee_Jar_Indication",
                         "Water_Glass",     "Water_Glass_Indication",
                         "Machine1_Button", "Machine1_Sound",
                         "Machine1_Lever",  "Coffee1",
                         "iceland/coffee1"};
inline const Line kLine2{
    "Cups2",          "Coffe2_Cup",      "Coffee_Jar1",     "Coffee_Jar_Indication1",
    "Milk",           "Milk_Indication", "Machine2_Button", "Machine2_Sound",
    "Machine2_Lever", "Coffee2",         "iceland/coffee2"};

class IceScene : public station_test::LevelScene<Level5, Level5Drag> {
 protected:
  IceScene() : LevelScene(kIceLevel, "Level5") {}

  // Starts with the first seed whose first order has this size (0 one item, 1 two) and, when
  // given, these drinks.
  void start_with_order(int kind, std::vector<std::string> drinks = {}) {
    start_with([&] {
      if (level->a != kind) return false;
      bool same = true;
      for (size_t i = 0; i < drinks.size(); ++i)
        same = same && item::sprite_name(bubble()->child(static_cast<int>(i) + 1)) ==
                           drinks[i].substr(drinks[i].find('/') + 1);
      return same;
    });
  }

  bool renderer_on(const char* name) const {
    return find(name)->get<stage::SpriteRenderer>()->enabled();
  }
  bool playing(const char* name) const {
    return find(name)->get<stage::AudioSource>()->is_playing();
  }

  // A press on a scene button as a finger makes it: down, held a moment, up.
  void press(const char* name) {
    ASSERT_TRUE(h->press(name)) << name;
    h->step(5);
    h->release();
  }
  // Picks the item and moves it in a few steps to the point, then lets go.
  void drag_to(const char* name, const stage::Vec3& to, bool release = true) {
    ASSERT_TRUE(h->drag(find(name)->position(), to, 8, release)) << name;
  }
  // Where an indicator is, active or not (its pivot is its centre).
  stage::Vec3 spot(const char* path) const { return h->find_path(path)->position(); }

  // Works a line from its cup button until its machine button is offered: the cup shown, the
  // jar and the second item poured into it.
  void fill_cup(const Line& l) {
    press(l.cup_button);
    pour(l.jar, l.jar_indicator);
    h->seconds(1.8);
    pour(l.second, l.second_indicator);
    h->seconds(1.8);
  }
  // Works a line from its cup button to the finished drink, by presses and drags.
  void make_drink(const Line& l) {
    fill_cup(l);
    press(l.machine_button);
    h->seconds(0.2);
    press(l.lever);
    h->seconds(1.4);
  }
  // Drags an item onto its indicator: the indicator shows at the pick, the drop is on entry.
  void pour(const char* item, const char* indicator_path) { drag_to(item, spot(indicator_path)); }
};

}  // namespace ice_test
