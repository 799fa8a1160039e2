// The loading scene: the interstitial asked for at once and shown at 4 s, then the chosen
// station's tutorial scene on its first visit (storing its key) and its level scene afterwards.
#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "engine/stage.h"
#include "frame/GameManager.h"
#include "tests/frame/frame_game.h"

namespace {

using frame_test::FrameGame;
using frame_test::GameOptions;
using Names = std::vector<std::string>;

struct StationCase {
  int selection;
  const char* key;
  int tutorial, level;
};
const StationCase kStations[] = {
    {1, "p", 12, 7}, {2, "burger", 9, 4}, {3, "ic", 13, 8}, {4, "be", 10, 5}, {5, "de", 11, 6},
};

GameOptions loading_only() {
  GameOptions o;
  o.stand_ins.insert({0, 1, 2});
  return o;
}

Names interstitial_calls(FrameGame& game) {
  Names out;
  for (const auto& c : game.ad_calls())
    if (c.find("interstitial") != std::string::npos) out.push_back(c);
  return out;
}

class LoadingTest : public ::testing::Test {
 protected:
  // The ads object and the selection must be in place before the scene loads, since the scene uses
  // both. The selection lives in a process-wide object and would otherwise carry over from an
  // earlier visit, while preferences carry over on purpose through the shared file.
  stage::testing::Harness& visit(int selection) {
    auto& h = game_.launch();
    game_.make_ads_object();
    GameManager::Instance().selection = selection;
    EXPECT_TRUE(h.load_scene(3));
    return h;
  }
  FrameGame game_{loading_only()};
};

TEST_F(LoadingTest, FirstVisitOpensTheTutorialAndStoresTheKeyLaterVisitsTheLevel) {
  // All first visits come before any second one: each station keeps its own key.
  for (bool first : {true, false}) {
    for (const StationCase& s : kStations) {
      SCOPED_TRACE(std::string(s.key) + (first ? " first" : " later"));
      auto& h = visit(s.selection);
      // The first step is time zero, so at 60 frames a second the 4 s mark falls in frame 241:
      // after 240 steps the loading scene is still up and the key is not yet stored on a first
      // visit.
      h.step(240);
      EXPECT_EQ(game_.scene(), 3);
      EXPECT_EQ(h.prefs().has(s.key), !first);
      h.step();  // 4 s after the scene's start
      EXPECT_EQ(game_.scene(), first ? s.tutorial : s.level);
      EXPECT_EQ(h.prefs().get(s.key), 1);
    }
  }
}

TEST_F(LoadingTest, TheInterstitialIsRequestedAtOnceAndShownInTheStepOfTheLoad) {
  auto& h = visit(2);
  h.step();
  EXPECT_EQ(interstitial_calls(game_), Names{"request_interstitial"});
  game_.ads().clear_calls();
  // One step was already made, so these 239 bring the count to 240, the last frame before the
  // advert is shown.
  h.step(239);
  EXPECT_TRUE(interstitial_calls(game_).empty());
  h.step();
  EXPECT_EQ(interstitial_calls(game_), (Names{"show_interstitial", "request_interstitial"}));
  // The fixture is new for each test, so the station has no stored key yet and its tutorial, index
  // 9, opens.
  EXPECT_EQ(game_.scene(), 9);
}

TEST_F(LoadingTest, TheMaskSlidesOffTheBarDuringTheWait) {
  auto& h = visit(2);
  stage::Object* mask = h.find("DepthMask");
  const stage::Vec3 start = mask->position();
  h.step(31);
  EXPECT_EQ(mask->position().x, start.x);
  // 31 + 180 = 211 frames, or 3.5 s: the slide has ended, and the load in frame 241 has not yet
  // taken the mask away.
  h.step(180);
  EXPECT_EQ(mask->position().x, 7.34f);
  EXPECT_EQ(mask->position().y, start.y);
}

TEST_F(LoadingTest, ASelectionOutsideTheStationsOrAnOddFirstVisitKeyLoadsNothing) {
  // 0 and 6 lie just outside the stations 1 to 5. Ten seconds is 600 frames, well past the frame
  // in which a valid selection loads.
  for (int selection : {0, 6, -1}) {
    SCOPED_TRACE(selection);
    auto& h = visit(selection);
    h.seconds(10);
    EXPECT_EQ(game_.scene(), 3);
  }
  // The value is stored in one run and read by the next, which visit() starts. 2 is neither a
  // missing key nor the stored 1, so no scene is chosen, yet the advert is still shown.
  game_.launch().prefs().set("burger", 2);
  auto& h = visit(2);
  h.seconds(10);
  EXPECT_EQ(game_.scene(), 3);
  EXPECT_EQ(h.prefs().get("burger"), 2);
  // Each launch installs a new recording SDK, so this list covers the last visit alone.
  EXPECT_EQ(interstitial_calls(game_),
            (Names{"request_interstitial", "show_interstitial", "request_interstitial"}));
}

TEST_F(LoadingTest, WithoutAnAdsObjectItWarnsAndStillOpensTheStation) {
  auto& h = game_.launch();
  GameManager::Instance().selection = 2;
  ASSERT_TRUE(h.load_scene(3));
  h.step(241);
  EXPECT_TRUE(h.logged("Loading_Script: no ads object exists; advert skipped"));
  EXPECT_EQ(game_.scene(), 9);
}

// The station's scene has an error: the alert names it and the main menu opens, rather than
// the loading screen staying up for good.
TEST(LoadingBrokenStation, AlertNamesTheSceneAndTheMainMenuOpens) {
  struct Case {
    int first_visit_key;
    int broken;
  };
  // For selection 2, a key of 0 leads to the tutorial, index 9, and a key of 1 to the level, index
  // 4; the broken scene is the one about to open in both cases.
  for (const Case c : {Case{0, 9}, Case{1, 4}}) {
    SCOPED_TRACE(c.broken);
    GameOptions o = loading_only();
    o.broken = {c.broken};
    FrameGame game(o);
    auto& h = game.launch();
    auto* alert = dynamic_cast<stage::HeadlessAlert*>(h.world().services().alert.get());
    ASSERT_NE(alert, nullptr);
    game.make_ads_object();
    h.prefs().set("burger", c.first_visit_key);
    GameManager::Instance().selection = 2;
    ASSERT_TRUE(h.load_scene(3));
    // 3.9 s is 234 frames, before the load in frame 241; the further 0.2 s adds 12 and passes it.
    h.seconds(3.9);
    EXPECT_EQ(game.scene(), 3);
    EXPECT_TRUE(alert->shown().empty());
    h.seconds(0.2);
    // Index 1 is "MainMenu", the fallback that launch() sets.
    EXPECT_EQ(game.scene(), 1);
    ASSERT_EQ(alert->shown().size(), 1u);
    const std::string name = "'Stand_In_" + std::to_string(c.broken) + "'";
    EXPECT_NE(alert->shown()[0].message.find(name), std::string::npos) << alert->shown()[0].message;
    EXPECT_FALSE(h.world().scenes().stuck());
  }
}

}  // namespace
