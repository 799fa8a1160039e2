// The beach level and tutorial scenes keep the layout rules of every station's scenes: a coin is
// pressable wherever it lands, pulsing objects are authored at scale 1, nothing to read or
// press under the banner.
#include <gtest/gtest.h>

#include "stations/beach/BeachValues.h"
#include "tests/stations/common/scene_layout.h"

namespace {

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

TEST(BeachLayout, TheLevelKeepsTheLayoutRules) {
  const auto& v = beach::values();
  layout_test::SceneRules rules;
  rules.scene = 5;
  layout_test::CoinSpots coins;
  coins.sprites = {v.small_coin.sprite, v.big_coin.sprite};
  coins.stand_min = v.stand_min;
  coins.stand_max = v.stand_max;
  coins.customer_y = -0.4f;
  coins.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
  rules.coins = coins;
  // The machine buttons, and the templates of every juice glass and popcorn cup.
  rules.pulsing = {"Machine_Button", "Pop_Machine_Button", "Glass_with_juice", "PopCorn"};
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(BeachLayout, TheTutorialKeepsTheLayoutRules) {
  layout_test::SceneRules rules;
  rules.scene = 10;  // its one coin is tapped by the demonstration's hand, not by the child
  rules.pulsing = {"Glass1", "Mango_Bowl", "Glass", "PopCorn"};
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
