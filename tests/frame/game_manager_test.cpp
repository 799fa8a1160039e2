// The process-wide game state.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/GameManager.h"
#include "tests/frame/button_fixture.h"

namespace {

// Other tests of this binary may already have used the instance, so the first use is checked
// in a fresh process.
void first_use_then_exit() {
  GameManager& gm = GameManager::Instance();
  bool ok = gm.selection == 0 && gm.a == 3 && gm.b == 3 && !gm.b_isRateCall &&
            &GameManager::Instance() == &gm;
  std::exit(ok ? 0 : 1);
}

TEST(GameManagerDeathTest, TheFirstUseOfAProcessGivesTheDefaults) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(first_use_then_exit(), ::testing::ExitedWithCode(0), "");
}

TEST(GameManager, OneInstanceKeepsItsValuesAcrossScenesAndWorlds) {
  GameManager& gm = GameManager::Instance();
  gm.selection = 4;
  gm.a = 2;
  {
    stage::testing::Harness h(button_options());
    ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "One" } ] })"));
    h.step();
    ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "Two" } ] })"));
    h.step();
    EXPECT_EQ(&GameManager::Instance(), &gm);
  }
  EXPECT_EQ(GameManager::Instance().selection, 4);
  EXPECT_EQ(GameManager::Instance().a, 2);
  gm.selection = 0;
  gm.a = 3;
}

}  // namespace
