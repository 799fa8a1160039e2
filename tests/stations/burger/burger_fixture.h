#pragma once
// The burger level scene played headless: helpers to reach the open order and to serve it.
#include "frame/GetName.h"
#include "frame/SceneIndex.h"
#include "stations/burger/Level1Drag.h"
#include "stations/burger/Level1_SCript.h"
#include "tests/stations/common/level_scene.h"

namespace burger_test {

inline constexpr int kBurgerLevel = scene_index::kBurgerLevel;

class BurgerScene : public station_test::LevelScene<Level1_SCript, Level1Drag> {
 protected:
  BurgerScene() : LevelScene(kBurgerLevel, "Level1") {}

  void serve_item(int index) { stage::destroy(bubble()->child(index)); }
  stage::Object* coin_holder() const { return h->find("Coin_Container"); }
  std::string sprite_of(stage::Object* o) const { return sprite(o); }
};

}  // namespace burger_test
