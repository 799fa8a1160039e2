// The ads test scenes as shipped: their buttons by tap, the offer wall's button, and the way
// from the launcher through the sample scene to the leaderboard page and back.
#include <algorithm>

#include "frame/Mediation.h"
#include "tests/frame/ads_test_support.h"

namespace {

using Lines = std::vector<std::string>;

class AdsScenesTest : public ads_test::AdsGameTest {
 protected:
  void start_at(const char* first) {
    std::vector<ads_test::SceneEntry> scenes = {
        {"AdsTestLauncher", "", "ads_launcher.json"},
        {"QV_AdsSampleScene", "", "ads_sample.json"},
        {"QV_LeaderboardSampleScene", "", "leaderboard_sample.json"},
    };
    while (scenes.front().name != first)
      std::rotate(scenes.begin(), scenes.begin() + 1, scenes.end());
    start(scenes);
  }
  // A tap, then the frames the button needs to scale back and send its message.
  void tap(const std::string& name) {
    ASSERT_NE(h->find(name), nullptr) << name;
    ASSERT_TRUE(h->tap(name)) << name;
    h->seconds(0.2);
  }
  int ads_objects() {
    int n = 0;
    for (auto* s : {&h->world().scene(), &h->world().persistent()})
      for (const auto& r : s->roots())
        if (r->get<Mediation>() && !r->destroy_pending()) ++n;
    return n;
  }
};

TEST_F(AdsScenesTest, EachDemoButtonOfTheSampleSceneWorksByTap) {
  start_at("QV_AdsSampleScene");
  struct Case {
    const char* button;
    const char* call;  // the SDK operation it ends in
  };
  const Case cases[] = {
      {"Interstitial_Button", "show_interstitial"},
      {"ShowBanner_Button", "show_banner"},
      {"HideBanner_Button", "show_banner"},
      {"DestroyBanner_Button", "destroy_banner"},
      {"ForceGDPR_Button", "force_regulation_applies"},
      {"ShowConsent_Button", "show_consent_dialog"},
      {"GrantConsent_Button", "grant_consent"},
      {"RevokeConsent_Button", "revoke_consent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    forget();
    tap(c.button);
    EXPECT_EQ(sdk->calls_of(c.call).size(), 1u);
    EXPECT_TRUE(warnings().empty());
  }
  EXPECT_EQ(scene_name(), "QV_AdsSampleScene");
}

TEST_F(AdsScenesTest, TheVideoButtonAppearsOnceAVideoHasLoadedAndShowsIt) {
  start_at("QV_AdsSampleScene");
  EXPECT_EQ(h->find("Video_Button"), nullptr);
  sdk->emit(stage::AdsEvent::RewardedVideoLoaded);
  h->step();
  ASSERT_NE(h->find("Video_Button"), nullptr);
  forget();
  tap("Video_Button");
  EXPECT_EQ(sdk->calls_of("show_rewarded_video"),
            Lines{"show_rewarded_video(\"" + rewarded + "\", none)"});
}

TEST_F(AdsScenesTest, FromTheLauncherToTheSampleToTheLeaderboardAndBack_WithOneAdsObject) {
  start_at("AdsTestLauncher");
  EXPECT_EQ(ads_objects(), 1);
  h->seconds(3.1);
  ASSERT_EQ(scene_name(), "QV_AdsSampleScene");
  h->step();
  EXPECT_EQ(ads_objects(), 1);  // the sample scene's own ads object gave way
  EXPECT_EQ(sdk->calls_of("initialize").size(), 1u);
  tap("LeaderBoard_Button");
  ASSERT_EQ(scene_name(), "QV_LeaderboardSampleScene");
  h->seconds(3.1);
  EXPECT_EQ(scene_name(), "QV_AdsSampleScene");
  h->step();
  EXPECT_EQ(ads_objects(), 1);
}

}  // namespace
