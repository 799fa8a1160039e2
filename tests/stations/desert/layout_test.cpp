// The desert level and tutorial scenes keep the layout rules of every station's scenes.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "stations/desert/DesertValues.h"
#include "tests/stations/common/scene_layout.h"

namespace {

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

TEST(DesertSceneLayout, TheLevelKeepsEveryLayoutRule) {
  const station::StationValues& v = desert::values();
  layout_test::SceneRules rules;
  rules.scene = 6;
  layout_test::CoinSpots coins;
  coins.sprites = {v.small_coin.sprite, v.big_coin.sprite};
  coins.stand_min = v.stand_min;
  coins.stand_max = v.stand_max;
  coins.customer_y = -0.4f;
  coins.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
  rules.coins = coins;
  // The buttons, and the templates of every pulsing copy; an ice-cream glass grows to scale 1
  // from its template's scale before it can pulse.
  rules.pulsing = {"Machine_Button", "Glass_with_juice", "Pop_Machine_Button", "PopCorn"};
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(DesertSceneLayout, EveryDropTargetHasBounds) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene(6));
  h.step();
  for (const char* name : {"Ice1_Rect", "Ice2_Rect", "Ice3_Rect", "Ice4_Rect", "Glass1_Rect",
                           "Glass2_Rect", "Dust_Bin_Rect"}) {
    stage::Object* o = h.find(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->get<stage::SpriteRenderer>()->bounds().has_value()) << name;
  }
}

TEST(DesertSceneLayout, TheTutorialKeepsEveryLayoutRule) {
  layout_test::SceneRules rules;
  rules.scene = 11;  // its one coin is tapped by the demonstration's hand, not by the child
  rules.pulsing = {"Glass1", "Glass"};
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
