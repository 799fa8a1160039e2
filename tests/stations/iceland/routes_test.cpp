// The ice-land reached through the real selection and loading scenes: bought for its price,
// the first visit through its tutorial, every later visit straight to the level.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "frame/GameManager.h"

namespace {

class IceRoutes : public ::testing::Test {
 protected:
  int scene() { return h.world().scenes().current_index(); }
  bool reach(int index, double most) {
    for (int f = 0; f < most * 60; ++f) {
      if (scene() == index) return true;
      h.step();
    }
    return scene() == index;
  }
  void choose_ice_land() {
    ASSERT_TRUE(h.load_scene(2));
    h.seconds(3);  // the station buttons have flown in
    ASSERT_TRUE(h.tap("Ice_Land_Button"));
    ASSERT_TRUE(reach(3, 2));
  }
  stage::testing::Harness h;
};

TEST_F(IceRoutes, BuyingOpensTheTutorialFirstAndTheLevelAfter) {
  h.prefs().set("Coins", 1600);
  choose_ice_land();
  EXPECT_EQ(h.prefs().get("Coins"), 100);
  EXPECT_EQ(h.prefs().get("Ice"), 1);
  EXPECT_EQ(GameManager::Instance().selection, 3);
  ASSERT_TRUE(reach(13, 6));
  EXPECT_EQ(h.prefs().get("ic"), 1);
  h.seconds(0.6);
  ASSERT_TRUE(h.tap("No"));
  ASSERT_TRUE(reach(8, 1));
  h.step();
  EXPECT_EQ(h.find("Points_Text")->get<stage::TextMesh>()->get_text(), "100");

  choose_ice_land();  // bought already: nothing more is spent
  EXPECT_EQ(h.prefs().get("Coins"), 100);
  ASSERT_TRUE(reach(8, 6));
}

TEST_F(IceRoutes, OneCoinShortOfThePriceBuysNothingAndStaysInTheSelection) {
  h.prefs().set("Coins", 1499);
  ASSERT_TRUE(h.load_scene(2));
  h.seconds(3);
  ASSERT_TRUE(h.tap("Ice_Land_Button"));
  h.seconds(4);
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(h.prefs().get("Coins"), 1499);
  EXPECT_EQ(h.prefs().get("Ice"), 0);
}

}  // namespace
