// The pizza station in the game: bought in the selection, its tutorial on the first visit and
// its level on every visit after.
#include <gtest/gtest.h>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"

namespace {

TEST(PizzaRoute, BoughtThenTutorialOnTheFirstVisitAndTheLevelAfter) {
  stage::testing::Harness h;
  h.world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
  h.world().create_object("Ads")->add<Mediation>();
  h.prefs().set("Coins", 2500);
  auto scene = [&] { return h.world().scenes().current_index(); };
  auto until = [&](int index, double seconds) {
    for (int f = 0; f < seconds * 60 && scene() != index; ++f) h.step();
    return scene() == index;
  };
  ASSERT_TRUE(h.load_scene(2));
  h.seconds(3);  // the station buttons have come in
  ASSERT_TRUE(h.tap("Pizza_Button"));
  ASSERT_TRUE(until(3, 3));
  EXPECT_EQ(h.prefs().get("Coins"), 500);
  EXPECT_EQ(h.prefs().get("pizza"), 1);
  ASSERT_TRUE(until(12, 6));
  EXPECT_EQ(h.prefs().get("p"), 1);
  h.seconds(0.6);
  ASSERT_TRUE(h.tap("No"));
  ASSERT_TRUE(until(7, 2));
  // The next visit: no purchase, straight to the level.
  ASSERT_TRUE(h.load_scene(2));
  h.seconds(3);
  ASSERT_TRUE(h.tap("Pizza_Button"));
  ASSERT_TRUE(until(3, 3));
  EXPECT_EQ(h.prefs().get("Coins"), 500);
  ASSERT_TRUE(until(7, 6));
}

}  // namespace
