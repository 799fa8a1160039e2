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

namespace burger_test {

inline constexpr int kBurgerLevel = 4;

class BurgerScene : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }

  // Starts the level with a seed, optionally with preferences already stored.
  void start(uint64_t seed, std::function<void(stage::Prefs&)> before = {}) {
    stage::testing::HarnessOptions o;
    o.seed = seed;
    h = std::make_unique<stage::testing::Harness>(o);
    auto sdk = std::make_unique<stage::RecordingAdsSdk>();
    ads = sdk.get();
    h->world().services().install_ads(std::move(sdk));
    stage::Object* ads_object = stage::create_object("Ads");
    ads_object->add<Mediation>();
    if (before) before(h->prefs());
    ASSERT_TRUE(h->load_scene(kBurgerLevel));
    level = h->find("Level1")->get<Level1_SCript>();
    ASSERT_NE(level, nullptr);
  }

  // Steps until an order is open, at most `seconds`.
  bool until_order(double seconds = 5) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (level->helper) return true;
      h->step();
    }
    return level->helper;
  }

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

  std::unique_ptr<stage::testing::Harness> h;
  Level1_SCript* level = nullptr;
  stage::RecordingAdsSdk* ads = nullptr;
};

}  // namespace burger_test
