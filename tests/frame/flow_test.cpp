// From a fresh preference file through the real frame scenes to the burger station, by taps.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "frame/GameManager.h"
#include "frame/PrefKeys.h"
#include "tests/frame/frame_game.h"

namespace {

TEST(FrameFlow, AFreshGameReachesTheBurgerTutorialThenTheLevelOnTheNextChoice) {
  frame_test::FrameGame game;
  auto& h = game.launch();
  ASSERT_TRUE(h.load_scene(0));
  auto reach = [&](int scene, int max_frames) {
    return game.frames_until([&] { return game.scene() == scene; }, max_frames) >= 0;
  };

  h.seconds(2);
  ASSERT_EQ(game.scene(), 0);  // the pop-up waits
  h.tap("Consent_Button");
  ASSERT_TRUE(reach(1, 300));
  h.seconds(1);
  EXPECT_EQ(h.prefs().get(pref_keys::kCoins), 0);
  h.tap("Play_Button");
  ASSERT_TRUE(reach(2, 60));
  h.seconds(3);
  EXPECT_EQ(h.get<stage::TextMesh>("Coins_text")->get_text(), "$0");
  h.tap("Burger_Button");
  ASSERT_TRUE(reach(3, 60));
  ASSERT_TRUE(reach(9, 300));
  EXPECT_EQ(h.prefs().get(pref_keys::kBurgerVisited), 1);
  EXPECT_EQ(GameManager::Instance().selection, 2);

  // The next run skips the pop-up and the tutorial.
  auto& again = game.launch();
  ASSERT_TRUE(again.load_scene(0));
  ASSERT_TRUE(reach(1, 300));
  again.seconds(1);
  again.tap("Play_Button");
  ASSERT_TRUE(reach(2, 60));
  again.seconds(3);
  again.tap("Burger_Button");
  ASSERT_TRUE(reach(3, 60));
  ASSERT_TRUE(reach(4, 300));
}

}  // namespace
