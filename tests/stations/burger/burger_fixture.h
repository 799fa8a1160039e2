#pragma once
// The burger level scene played headless: helpers to reach the open order and to serve it.
#include "frame/GetName.h"
#include "stations/burger/Level1Drag.h"
#include "stations/burger/Level1_SCript.h"
#include "tests/stations/common/level_scene.h"

namespace burger_test {

inline constexpr int kBurgerLevel = 4;

class BurgerScene : public station_test::LevelScene<Level1_SCript, Level1Drag> {
 protected:
  BurgerScene() : LevelScene(kBurgerLevel, "Level1") {}

  // Starts with the first seed whose first order is of kind `kind` (0 one item, 1 two items).
  void start_with_order(int kind, std::function<void(stage::Prefs&)> before = {}) {
    start_with([&] { return level->a == kind; }, before);
  }

  void serve_item(int index) { stage::destroy(bubble()->child(index)); }
  stage::Object* coin_holder() const { return h->find("Coin_Container"); }
  std::string sprite_of(stage::Object* o) const { return sprite(o); }
};

}  // namespace burger_test
