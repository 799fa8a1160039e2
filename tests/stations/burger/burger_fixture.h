#pragma once
// The burger level scene played headless: helpers to reach the open order and to serve it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/GetName.h"
#include "frame/Mediation.h"
#include "frame/SpriteButton.h"
#include "stations/burger/Level1_SCript.h"
#include "tests/stations/common/level_scene.h"

namespace burger_test {

inline constexpr int kBurgerLevel = 4;

class BurgerScene : public station_test::LevelScene<Level1_SCript> {
 protected:
  BurgerScene() : LevelScene(kBurgerLevel, "Level1") {}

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
  void serve_item(int index) { stage::destroy(bubble()->child(index)); }
  stage::Object* coin_holder() const { return h->find("Coin_Container"); }
  std::string sprite_of(stage::Object* o) const {
    return o->get<stage::SpriteRenderer>()->sprite_name();
  }
};

}  // namespace burger_test
