// The beach scenes keep the layout rules every station keeps: a coin is pressable wherever it
// lands, pulsing objects are authored at scale 1, nothing to read or press under the banner.
#include <gtest/gtest.h>

#include "stations/beach/BeachValues.h"
#include "tests/stations/beach/layout_check.h"

namespace {

TEST(BeachLayout, TheLevelKeepsTheLayoutRules) {
  const auto& v = beach::values();
  beach_test::LayoutRules rules;
  rules.scene = 5;
  rules.stand_min = v.stand_min;
  rules.stand_max = v.stand_max;
  rules.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
  rules.coin_sprites = {v.small_coin.sprite, v.big_coin.sprite};
  rules.pulsing = {"Machine_Button", "Pop_Machine_Button", "Glass_with_juice", "PopCorn"};
  const auto faults = beach_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

TEST(BeachLayout, TheTutorialKeepsTheLayoutRules) {
  beach_test::LayoutRules rules;
  rules.scene = 10;
  rules.pulsing = {"Glass1", "Mango_Bowl", "Glass", "PopCorn"};
  const auto faults = beach_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
}

}  // namespace
