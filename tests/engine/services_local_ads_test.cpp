// The local ads stand-in: with adverts shown it loads after a short real-time delay, shows
// cards and banners, and sends its events on a later frame; by default it fills nothing.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/local_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"

namespace {

using stage::AdsEvent;
using stage::AdsScreen;
using stage::BannerPosition;
using stage::LocalAdsSdk;

const std::string kId(32, 'c');
constexpr int kLoadFrames = 30;  // 0.5 s at 60 frames a second

// Has adverts switched on for each test; the tests of the default mode use a plain TEST, because
// this SetUp would hide it.
class LocalAdsTest : public ::testing::Test {
 protected:
  void SetUp() override { sdk().set_shows_adverts(true); }
  // The cast is to a reference, so another sdk in the world throws std::bad_cast instead of giving
  // a null to follow.
  LocalAdsSdk& sdk() { return dynamic_cast<LocalAdsSdk&>(*h.world().services().ads); }
  // Presses, lets one frame see the press, then releases without a further step, so the release is
  // left for whatever frame the caller runs next.
  void tap() {
    h.world().input().mouse_down({640, 360});
    h.step();
    h.world().input().mouse_up({640, 360});
  }
  stage::testing::Harness h;
};

TEST_F(LocalAdsTest, AnInterstitialIsReadyOnlyAfterItsLoadTimeAndShowsUntilTapped) {
  sdk().request_interstitial(kId, "", "");
  sdk().show_interstitial(kId);  // not loaded yet: nothing but a log line
  EXPECT_FALSE(sdk().screen().card);
  EXPECT_TRUE(h.logged("ads stand-in: no interstitial loaded for " + kId));
  // 29 frames leave it unready and the 30th makes it ready, which fixes the delay to the frame.
  h.step(kLoadFrames - 1);
  EXPECT_FALSE(sdk().is_interstitial_ready(kId));
  h.step();
  EXPECT_TRUE(sdk().is_interstitial_ready(kId));

  sdk().show_interstitial(kId);
  ASSERT_TRUE(sdk().screen().card);
  EXPECT_EQ(sdk().screen().card->kind, AdsScreen::CardKind::Interstitial);
  EXPECT_EQ(sdk().screen().card->ad_unit, kId);
  EXPECT_FALSE(sdk().is_interstitial_ready(kId));  // a shown advert is used up
  h.seconds(1);
  EXPECT_TRUE(sdk().screen().card);  // the game goes on underneath
  tap();
  EXPECT_FALSE(sdk().screen().card);
  EXPECT_FALSE(h.world().input().pointer_went_down);  // the closing tap is not the game's
}

TEST_F(LocalAdsTest, AnInterstitialClosesByItselfAfterItsTime) {
  sdk().request_interstitial(kId, "", "");
  h.step(kLoadFrames);
  sdk().show_interstitial(kId);
  h.seconds(LocalAdsSdk::kInterstitialSeconds - 0.1);
  EXPECT_TRUE(sdk().screen().card);
  h.seconds(0.2);
  EXPECT_FALSE(sdk().screen().card);
}

TEST_F(LocalAdsTest, ARewardedVideoAnnouncesItsLoadAndGrantsItsRewardWhenClosed) {
  std::vector<std::string> heard;
  sdk().subscribe(AdsEvent::RewardedVideoLoaded, [&] { heard.push_back("loaded"); });
  sdk().subscribe(AdsEvent::RewardGranted, [&] { heard.push_back("granted"); });
  sdk().request_rewarded_video(kId, {});
  sdk().show_rewarded_video(kId, std::nullopt);
  EXPECT_FALSE(sdk().screen().card);
  h.step(kLoadFrames);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));

  sdk().show_rewarded_video(kId, std::nullopt);
  ASSERT_TRUE(sdk().screen().card);
  EXPECT_EQ(sdk().screen().card->kind, AdsScreen::CardKind::RewardedVideo);
  // Closing by hand stands for the end of the video; the reward is queued here and delivered by
  // the next step.
  sdk().close_card();
  EXPECT_EQ(heard.size(), 1u);  // not inside the close
  h.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "granted"}));
}

TEST_F(LocalAdsTest, ABannerShownBeforeItLoadsAppearsAtItsPositionAndStaysWhenRequestedAgain) {
  sdk().show_banner(kId, true);  // never created: refused
  EXPECT_TRUE(h.logged("ads stand-in: no banner created for " + kId));
  sdk().create_banner(kId, BannerPosition::BottomRight);
  // The show is remembered while the banner loads, so it appears after the 30 frames without a
  // second call.
  sdk().show_banner(kId, true);
  EXPECT_TRUE(sdk().screen().banners.empty());
  h.step(kLoadFrames);
  ASSERT_EQ(sdk().screen().banners.size(), 1u);
  EXPECT_EQ(sdk().screen().banners[0].position, BannerPosition::BottomRight);

  sdk().create_banner(kId, BannerPosition::TopLeft);  // the request after every show
  ASSERT_EQ(sdk().screen().banners.size(), 1u);
  EXPECT_EQ(sdk().screen().banners[0].position, BannerPosition::TopLeft);
  sdk().show_banner(kId, false);
  EXPECT_TRUE(sdk().screen().banners.empty());
  // No step comes between hiding and showing: a hidden banner stays loaded and returns at once.
  sdk().show_banner(kId, true);
  EXPECT_EQ(sdk().screen().banners.size(), 1u);
  sdk().destroy_banner(kId);
  EXPECT_TRUE(sdk().screen().banners.empty());
}

TEST_F(LocalAdsTest, TheConsentDialogExistsOnlyOnceTheRegulationIsForcedAndWaitsForItsButton) {
  int loaded = 0;
  sdk().subscribe(AdsEvent::ConsentDialogLoaded, [&] { ++loaded; });
  EXPECT_EQ(sdk().privacy_regulation_applies(), stage::RegulationAnswer::No);
  sdk().load_consent_dialog();
  // One frame more than a load takes, so an event delivered a frame late would still be caught.
  h.step(kLoadFrames + 1);
  EXPECT_EQ(loaded, 0);

  sdk().force_regulation_applies();
  sdk().load_consent_dialog();
  h.step(kLoadFrames);
  EXPECT_EQ(loaded, 1);
  sdk().show_consent_dialog();
  ASSERT_TRUE(sdk().screen().card);
  EXPECT_EQ(sdk().screen().card->kind, AdsScreen::CardKind::Consent);
  EXPECT_EQ(sdk().screen().card->button, "OK");
  // Unlike an interstitial, which closes by its own clock, the consent card is still up after 30 s
  // and goes on the tap.
  h.seconds(30);
  EXPECT_TRUE(sdk().screen().card);
  tap();
  EXPECT_FALSE(sdk().screen().card);
}

TEST_F(LocalAdsTest, OneCardAtATime) {
  sdk().request_interstitial(kId, "", "");
  sdk().request_rewarded_video(kId, {});
  h.step(kLoadFrames);
  sdk().show_interstitial(kId);
  // Both adverts are loaded under the same id, so the card already up is the reason this one is
  // refused.
  sdk().show_rewarded_video(kId, std::nullopt);
  EXPECT_EQ(sdk().screen().card->kind, AdsScreen::CardKind::Interstitial);
  sdk().close_card();
  sdk().show_rewarded_video(kId, std::nullopt);  // still loaded: the refused show kept it
  ASSERT_TRUE(sdk().screen().card);
  EXPECT_EQ(sdk().screen().card->kind, AdsScreen::CardKind::RewardedVideo);
}

TEST(LocalAdsNoFill, ByDefaultEveryRequestIsTakenAndLoggedButNothingLoadsOrShows) {
  stage::testing::Harness h;
  auto& sdk = dynamic_cast<LocalAdsSdk&>(*h.world().services().ads);
  EXPECT_FALSE(sdk.shows_adverts());
  int loaded = 0;
  sdk.subscribe(AdsEvent::RewardedVideoLoaded, [&] { ++loaded; });
  sdk.create_banner(kId, BannerPosition::TopCenter);
  sdk.show_banner(kId, true);
  sdk.request_interstitial(kId, "", "");
  sdk.request_rewarded_video(kId, {});
  h.seconds(10);
  sdk.show_interstitial(kId);
  sdk.show_rewarded_video(kId, std::nullopt);
  EXPECT_TRUE(sdk.screen().banners.empty());
  EXPECT_FALSE(sdk.screen().card);
  EXPECT_FALSE(sdk.is_interstitial_ready(kId));
  EXPECT_EQ(loaded, 0);
  for (const char* line :
       {"no banner to fill for ", "no interstitial to fill for ", "no rewarded video to fill for ",
        "no interstitial loaded for ", "no rewarded video loaded for "})
    EXPECT_TRUE(h.logged(std::string("ads stand-in: ") + line + kId)) << line;
  // The seven are create_banner, show_banner, two requests, two shows and is_interstitial_ready.
  // Subscribing and reading screen() or shows_adverts() are not counted.
  EXPECT_EQ(sdk.calls().size(), 7u);  // all recorded, the readiness question too

  // Switched on, what was asked for loads as it would have.
  sdk.set_shows_adverts(true);
  h.step(kLoadFrames);
  // The banner shows by itself because its show_banner still holds, while the interstitial is only
  // ready: its earlier show was refused and not saved up.
  EXPECT_EQ(sdk.screen().banners.size(), 1u);
  EXPECT_TRUE(sdk.is_interstitial_ready(kId));
  EXPECT_EQ(loaded, 1);
}

TEST(LocalAdsNoFill, TheSettingNamesTheModeAndABadValueIsAnErrorNamingIt) {
  struct Case {
    nlohmann::json settings;
    bool ok;
    bool shown;
  };
  const Case cases[] = {
      {nlohmann::json::object(), true, false},
      {{{"stand_in_adverts", "hidden"}}, true, false},
      {{{"stand_in_adverts", "shown"}}, true, true},
      {{{"stand_in_adverts", true}}, false, false},
      {{{"stand_in_adverts", "Shown"}}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    // Starts as the opposite of the expected value, so the function must write it; for a bad value
    // too, where it goes from true to false.
    bool shown = !c.shown;
    std::string error;
    EXPECT_EQ(stage::read_stand_in_adverts(c.settings, shown, error), c.ok);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(error.find("'stand_in_adverts'") != std::string::npos, !c.ok) << error;
  }
}

TEST(BannerRect, APhoneBannerATenthOfTheScreenHighAtItsEdgeOrCorner) {
  struct Case {
    BannerPosition position;
    float x, y;
  };
  // 1280x720: 72 px high, 460.8 px wide.
  const Case cases[] = {
      {BannerPosition::TopLeft, 0, 0},
      {BannerPosition::TopCenter, 409.6f, 0},
      {BannerPosition::TopRight, 819.2f, 0},
      {BannerPosition::Centered, 409.6f, 324},
      {BannerPosition::BottomLeft, 0, 648},
      {BannerPosition::BottomCenter, 409.6f, 648},
      {BannerPosition::BottomRight, 819.2f, 648},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(stage::banner_position_name(c.position));
    // The width is 6.4 times the height. From 460.8 x 72 follow the centred x (1280 - 460.8) / 2 =
    // 409.6, the right x 1280 - 460.8 = 819.2, the centred y (720 - 72) / 2 = 324 and the bottom y
    // 720 - 72 = 648.
    const stage::ScreenRect r = stage::banner_rect(c.position, 1280, 720);
    EXPECT_NEAR(r.x, c.x, 0.01);
    EXPECT_NEAR(r.y, c.y, 0.01);
    EXPECT_NEAR(r.w, 460.8f, 0.01);
    EXPECT_NEAR(r.h, 72, 0.01);
  }
  // A screen narrower than a banner is never overflowed.
  const stage::ScreenRect narrow = stage::banner_rect(BannerPosition::TopRight, 300, 720);
  // A height of 72 would ask for a width of 460.8; it is cut to 300, so the right-hand banner
  // starts at 300 - 300 = 0 and not at -160.8.
  EXPECT_FLOAT_EQ(narrow.w, 300);
  EXPECT_FLOAT_EQ(narrow.x, 0);
}

}  // namespace
