// The main menu: its adverts, the start sequence, the balance stored at 0.8 s, the play button's
// timed load and the three outside pages.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "frame/PrefKeys.h"
#include "tests/frame/frame_game.h"

namespace {

using frame_test::FrameGame;
using frame_test::GameOptions;
using Names = std::vector<std::string>;

GameOptions menu_only() {
  GameOptions o;
  o.stand_ins.insert({0, 2, 3});
  return o;
}

// The ad calls of banners and rewarded videos, in order.
Names menu_ad_calls(FrameGame& game) {
  Names out;
  for (const auto& c : game.ad_calls())
    if (c.find("banner") != std::string::npos || c.find("rewarded") != std::string::npos)
      out.push_back(c);
  return out;
}

class MainMenuTest : public ::testing::Test {
 protected:
  stage::testing::Harness& open_menu() {
    auto& h = game_.launch();
    game_.make_ads_object();
    EXPECT_TRUE(h.load_scene(1));
    return h;
  }
  FrameGame game_{menu_only()};
};

TEST_F(MainMenuTest, EachVisitRequestsBannerAndRewardedAtCreationAndShowsTheBannerAtStart) {
  auto& h = open_menu();
  EXPECT_EQ(menu_ad_calls(game_), (Names{"create_banner", "request_rewarded_video"}));
  game_.ads().clear_calls();
  h.step();
  // The show is followed at once by the next banner's request.
  EXPECT_EQ(menu_ad_calls(game_), (Names{"show_banner", "create_banner"}));

  game_.ads().clear_calls();
  h.world().scenes().load(1);  // back from a level scene
  h.step();
  h.step();
  EXPECT_EQ(menu_ad_calls(game_),
            (Names{"create_banner", "request_rewarded_video", "show_banner", "create_banner"}));
}

TEST_F(MainMenuTest, StartSequenceMovesTheTitleThenJumpsThePlayButton) {
  auto& h = open_menu();
  stage::Object* title = h.find("Title");
  stage::Object* play = h.find("Play_Button");
  const stage::Vec3 title_start = title->position();
  const stage::Vec3 play_start = play->local_position();

  h.step(19);  // the move is made at 0.3 s, in frame 19
  EXPECT_EQ(title->position().y, title_start.y);
  h.step(30);  // the jump is made at 0.8 s, in frame 49
  EXPECT_NE(title->position().y, title_start.y);
  EXPECT_EQ(play->local_position().y, play_start.y);
  h.step(9);  // half way through the 0.3 s jump the button is up in the air
  EXPECT_GT(play->local_position().y, -1.28f + 1.0f);
  h.step(9);
  EXPECT_EQ(play->local_position().x, 0.34f);
  EXPECT_EQ(play->local_position().y, -1.28f);
  h.step(12);  // frame 79: the title's 1 s move has ended
  EXPECT_EQ(title->position().x, 2.19f);
  EXPECT_EQ(title->position().y, 1.35f);
  EXPECT_EQ(title->position().z, title_start.z);
}

TEST_F(MainMenuTest, CoinsAreStoredAtPointEightSecondsWithTheValueTheyRead) {
  struct Case {
    int before;  // -1: the key does not exist yet
    int after;
  };
  for (Case c : {Case{-1, 0}, Case{750, 750}}) {
    SCOPED_TRACE(c.before);
    auto& h = open_menu();
    if (c.before >= 0) h.prefs().set(pref_keys::kCoins, c.before);
    h.step(48);
    EXPECT_EQ(h.prefs().has(pref_keys::kCoins), c.before >= 0);
    h.step();
    EXPECT_TRUE(h.prefs().has(pref_keys::kCoins));
    EXPECT_EQ(h.prefs().get(pref_keys::kCoins), c.after);
  }
}

TEST_F(MainMenuTest, PlayLoadsTheSelectionPointThreeSecondsAfterItsMessage) {
  struct Case {
    int message_frame;
    bool coins_stored;  // only when the load comes after 0.8 s
  };
  for (Case c : {Case{5, false}, Case{60, true}}) {
    SCOPED_TRACE(c.message_frame);
    auto& h = open_menu();
    h.step(c.message_frame);
    stage::send(h.find("MainMenu"), "play_btn");
    h.step(17);
    EXPECT_EQ(game_.scene(), 1);
    h.step();
    EXPECT_EQ(game_.scene(), 2);
    EXPECT_EQ(h.prefs().has(pref_keys::kCoins), c.coins_stored);
  }
}

TEST_F(MainMenuTest, PlayButtonLeadsToTheSelection) {
  auto& h = open_menu();
  h.step();
  h.tap("Play_Button");
  EXPECT_GE(game_.frames_until([&] { return game_.scene() == 2; }, 60), 0);
}

TEST_F(MainMenuTest, OutsideButtonsOpenTheirAddressesFromTheSettings) {
  struct Case {
    const char* button;
    const char* message;
    int frames;  // from the message to the opening
    const char* address;
  };
  const Case cases[] = {
      {"Rate_Button", "rate_btn", 18, "market://details?id=example.yumstreet"},
      {"More_Button", "more_btn", 0, "market://dev?id=example.yumstreet.makers"},
      {"Privacy_Button", "privacy_btn", 0, "https://yumstreet.example/privacy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto& h = open_menu();
    h.step(60);
    stage::send(h.find("MainMenu"), c.message);
    if (c.frames > 0) {
      h.step(c.frames - 1);
      EXPECT_TRUE(game_.opened().empty());
      h.step();
    }
    EXPECT_EQ(game_.opened(), Names{c.address});

    auto& again = open_menu();
    again.step(60);
    again.tap(c.button);
    again.seconds(1);
    EXPECT_EQ(game_.opened(), Names{c.address});
    EXPECT_EQ(game_.scene(), 1);
  }
}

TEST_F(MainMenuTest, WithoutAnAdsObjectTheMenuWarnsAndStillRuns) {
  auto& h = game_.launch();
  ASSERT_TRUE(h.load_scene(1));
  h.seconds(1);
  EXPECT_TRUE(h.logged("MainMenu: no ads object exists; advert skipped"));
  EXPECT_TRUE(game_.ad_calls().empty());
  EXPECT_TRUE(h.prefs().has(pref_keys::kCoins));
}

}  // namespace
