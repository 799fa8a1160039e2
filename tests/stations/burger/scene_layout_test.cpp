// The burger level and tutorial scenes keep the layout rules of every station's scenes.
#include "tests/stations/common/scene_layout.h"

#include <gtest/gtest.h>

#include "stations/burger/BurgerValues.h"

namespace {

std::vector<std::string> pan_slots() {
  std::vector<std::string> out;
  for (const char* pan : {"Petty_Pan", "Bread_Pan", "Shawarma_Pan", "Extra_Pan"})
    for (const char* kind : {"_Meat", "_Roll", "_Sandwich"}) out.push_back(std::string(pan) + kind);
  return out;
}

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

TEST(BurgerSceneLayout, TheLevelKeepsEveryLayoutRule) {
  const station::StationValues& v = burger::values();
  layout_test::SceneRules rules;
  rules.scene = 4;
  layout_test::CoinSpots coins;
  coins.sprites = {"burger/14", "burger/15"};
  coins.stand_min = v.stand_min;
  coins.stand_max = v.stand_max;
  coins.customer_y = -0.4f;
  coins.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
  rules.coins = coins;
  rules.pulsing = pan_slots();
  rules.pulsing.push_back("Machine_Button");
  rules.pulsing.push_back("Glass_with_juice");  // the template of every new glass
  // Plate slots rest at scale 0 and are shown at scale 1 before they ever pulse.
  for (const char* plate : {"Burger_Plate", "Bread_Plate", "Shawarma_Plate", "Extra_Plate"})
    for (const char* kind : {"_Meat", "_Roll", "_Sandwich"}) {
      const std::string slot = std::string(plate) + kind;
      rules.pulsing.push_back(slot);
      rules.pulse_scale_exceptions[slot] = 0;
    }
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(BurgerSceneLayout, TheTutorialKeepsEveryLayoutRule) {
  layout_test::SceneRules rules;
  rules.scene = 9;  // its one coin is tapped by the demonstration's hand, not by the child
  rules.pulsing = {"Petty_in_Pan1", "Shawarma_in_Pan1", "Burger_on_Plate1"};
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
