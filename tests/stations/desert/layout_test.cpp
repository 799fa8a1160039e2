// The desert scenes keep the layout rules of every station's scenes.
#include <gtest/gtest.h>

#include "tests/stations/desert/desert_layout.h"

namespace {

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

TEST(DesertLayout, TheLevelKeepsEveryLayoutRule) {
  desert_test::LayoutRules rules;
  rules.scene = 6;
  // Every template of a pulsing copy, and the buttons; an ice glass grows to 1 before it pulses.
  rules.pulsing = {"Machine_Button", "Glass_with_juice", "Pop_Machine_Button", "PopCorn"};
  rules.targets = {"Ice1_Rect",   "Ice2_Rect",   "Ice3_Rect",    "Ice4_Rect",
                   "Glass1_Rect", "Glass2_Rect", "Dust_Bin_Rect"};
  const auto faults = desert_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace

namespace {

TEST(DesertLayout, TheTutorialKeepsEveryLayoutRule) {
  desert_test::LayoutRules rules;
  rules.scene = 11;
  rules.coins = false;  // its one coin is tapped by the demonstration's hand
  rules.pulsing = {"Glass1", "Glass"};
  const auto faults = desert_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
