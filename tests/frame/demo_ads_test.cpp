// DemoAds and GotoSampleScene: the requests when the ads test scene starts, each button
// message reaching the SDK through the facade, and the scene changes by name.
#include "frame/DemoAds.h"
#include "tests/frame/ads_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// The ads test scene reduced to two objects: Mediation, which starts the SDK, and DemoAds, which
// sends its requests through it.
const char* kSample = R"({ "objects": [
    { "name": "Ads", "components": [ { "type": "Mediation" } ] },
    { "name": "Demo", "components": [ { "type": "DemoAds" } ] } ] })";
const char* kLeaderboard = R"({ "objects": [ { "name": "Board" } ] })";
const char* kLauncher = R"({ "objects": [
    { "name": "Go", "components": [ { "type": "GotoSampleScene" } ] } ] })";

// The SDK operations' names, in order.
Lines names(const Lines& calls) {
  // Cuts each call at its opening bracket, so the tests compare which operations ran and in what
  // order, but not their arguments. A call without a bracket is kept whole.
  Lines out;
  for (const auto& c : calls) out.push_back(c.substr(0, c.find('(')));
  return out;
}

class DemoAdsTest : public ads_test::AdsGameTest {
 protected:
  // The leaderboard scene has to be in the build list too, as LeaderBoard opens it by name.
  void start_sample() {
    start({{"QV_AdsSampleScene", kSample, ""}, {"QV_LeaderboardSampleScene", kLeaderboard, ""}});
  }
};

TEST_F(DemoAdsTest, SceneStartForcesTheRegulationThenLoadsConsentAndRequestsEveryKindOfAdvert) {
  start_sample();
  // After the ads object's own start (initialise, plug-ins).
  EXPECT_EQ(names(sdk->calls()),
            (Lines{"initialize", "load_mediation_plugins", "load_mediation_plugins",
                   "load_mediation_plugins", "force_regulation_applies",
                   "privacy_regulation_applies", "load_consent_dialog", "create_banner",
                   "request_interstitial", "request_rewarded_video"}));
  // A single alert for the whole start: forcing the regulation shows one, while the consent and
  // advert requests show none.
  ASSERT_EQ(alert->shown.size(), 1u);
  EXPECT_EQ(alert->shown[0].message, "GDPR Forced !");
  EXPECT_EQ(debug_lines(), (Lines{"requesting banner with AdUnit: " + banner,
                                  "requesting interstitial with AdUnit: " + interstitial,
                                  "requesting rewarded video with AdUnit: " + rewarded}));
}

TEST_F(DemoAdsTest, EachButtonMessageReachesTheSdkThroughTheFacade) {
  start_sample();
  struct Case {
    const char* method;
    const char* log;  // the facade's line; empty: none
    Lines calls;
    const char* alert;  // empty: none
  };
  // The cases share one running game, so their order matters: ShowConsent expects an unknown
  // status and has to come before GrantConsent and RevokeConsent. ShowBanner and HideBanner both
  // list show_banner, because names() drops the argument.
  const Case cases[] = {
      {"Interstitial",
       "Show Ad Called ---------->",
       {"show_interstitial", "request_interstitial"},
       ""},
      {"ShowBanner", "Show Banner Called ---------->", {"show_banner", "create_banner"}, ""},
      {"HideBanner", "Hide Banner Called ---------->", {"show_banner"}, ""},
      {"DestroyBanner", "Destroy Banner Called ---------->", {"destroy_banner"}, ""},
      {"ForceGDPR", "", {"force_regulation_applies"}, "GDPR Forced !"},
      // The regulation was forced at start; the status is still unknown.
      {"ShowConsent",
       "",
       {"privacy_regulation_applies", "consent_status", "show_consent_dialog"},
       ""},
      {"GrantConsent", "", {"grant_consent"}, "Granted Consent !"},
      {"RevokeConsent", "", {"revoke_consent"}, "Revoked Consent !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // Clears what the start and the earlier cases left behind, so the calls, log lines and alerts
    // compared below belong to this message alone.
    forget();
    stage::send(h->find("Demo"), c.method);
    Lines log = debug_lines();
    if (*c.log) {
      ASSERT_FALSE(log.empty());
      // Only the first line is compared, as a message may log more after it. The assertion above
      // keeps front() off an empty list.
      EXPECT_EQ(log.front(), c.log);
    } else {
      EXPECT_EQ(log, Lines{});
    }
    EXPECT_EQ(names(sdk->calls()), c.calls);
    if (*c.alert) {
      ASSERT_EQ(alert->shown.size(), 1u);
      EXPECT_EQ(alert->shown[0].title, "Consent");
      EXPECT_EQ(alert->shown[0].message, c.alert);
    } else {
      EXPECT_TRUE(alert->shown.empty());
    }
    // No warning means the message found its method and the facade found the ads object.
    EXPECT_TRUE(warnings().empty());
  }
}

TEST_F(DemoAdsTest, LeaderBoardOpensTheLeaderboardSceneByName) {
  start_sample();
  // The message only asks for the change. The old scene stays current until the next step, so code
  // that runs later in the same frame still sees it.
  stage::send(h->find("Demo"), "LeaderBoard");
  EXPECT_EQ(scene_name(), "QV_AdsSampleScene");  // at the end of the frame
  h->step();
  EXPECT_EQ(scene_name(), "QV_LeaderboardSampleScene");
  EXPECT_NE(h->find("Board"), nullptr);
}

TEST_F(DemoAdsTest, WithoutAnAdsObjectTheSceneStartsWithWarningsOnly) {
  start({{"QV_AdsSampleScene", R"({ "objects": [
      { "name": "Demo", "components": [ { "type": "DemoAds" } ] } ] })",
          ""}});
  // The whole list is compared: the missing ads object gives these two warnings and no more, even
  // though the start makes several requests. None of them gets as far as the SDK.
  EXPECT_EQ(warnings(), (Lines{"Mediation Instance Not Found !",
                               "DemoAds: no ads object exists; advert skipped"}));
  EXPECT_EQ(sdk->calls(), Lines{});
}

TEST_F(DemoAdsTest, GotoSampleSceneOpensTheAdsSceneThreeSecondsAfterItsStart) {
  start({{"Launcher", kLauncher, ""}, {"QV_AdsSampleScene", kSample, ""}});
  // start() has already run one frame, and this stops two frames short of the 3 s, so the launcher
  // must still be there. The two frames after it reach the mark.
  h->seconds(3.0 - 2 * h->delta());
  EXPECT_EQ(scene_name(), "Launcher");
  h->step(2);
  EXPECT_EQ(scene_name(), "QV_AdsSampleScene");
}

}  // namespace
