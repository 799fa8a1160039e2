// OfferWall: its button is shown only while a rewarded video is loaded, the hidden button is
// polled for every 2 s, and each granted reward adds 5 with an alert.
#include "frame/OfferWall.h"
#include "tests/frame/ads_test_support.h"

namespace {

using stage::AdsEvent;

std::string scene(bool enabled) {
  return std::string(R"({ "objects": [
    { "name": "Ads", "components": [ { "type": "Mediation" } ] },
    { "name": "Wall", "components": [ { "type": "OfferWall", "EnabeOfferWall": )") +
         (enabled ? "true" : "false") + R"(,
        "offerWallButton": "Video", "totalText": "Total" } ] },
    { "name": "Video" },
    { "name": "Total", "components": [ { "type": "TextMesh", "text": "" } ] } ] })";
}

class OfferWallTest : public ads_test::AdsGameTest {
 protected:
  bool button_shown() { return h->find("Video") != nullptr; }
  int total() { return std::stoi(h->get<stage::TextMesh>("Total")->get_text()); }
  int requests() { return static_cast<int>(sdk->calls_of("request_rewarded_video").size()); }
  // The SDK's event reaches the wall at the next frame's delivery.
  void sdk_says(AdsEvent e) {
    sdk->emit(e);
    h->step();
  }
};

TEST_F(OfferWallTest, TheHiddenButtonIsPolledForUntilAVideoHasLoaded) {
  start({{"Offer", scene(true), ""}});
  EXPECT_EQ(requests(), 1);  // on creation
  EXPECT_FALSE(button_shown());
  h->seconds(2.0);
  EXPECT_EQ(requests(), 2);
  h->seconds(2.0);
  EXPECT_EQ(requests(), 3);
  sdk_says(AdsEvent::RewardedVideoLoaded);
  EXPECT_TRUE(button_shown());
  // The wait under way still ends with its request; then the routine sees the button.
  h->seconds(6.0);
  EXPECT_EQ(requests(), 4);
  EXPECT_EQ(h->world().running_routines(), 0);

  sdk->clear_calls();
  stage::send(h->find("Wall"), "ShowRewardedVideo");
  EXPECT_EQ(sdk->calls_of("show_rewarded_video"),
            std::vector<std::string>{"show_rewarded_video(\"" + rewarded + "\", none)"});
}

TEST_F(OfferWallTest, EachGrantedRewardAddsFiveHidesTheButtonAndAlerts) {
  start({{"Offer", scene(false), ""}});
  const int before = total();  // kept for the run, so earlier tests may have added to it
  h->seconds(3.0);
  EXPECT_EQ(requests(), 1);  // no polling unless switched on
  for (int video = 1; video <= 2; ++video) {
    SCOPED_TRACE(video);
    sdk_says(AdsEvent::RewardedVideoLoaded);
    ASSERT_TRUE(button_shown());
    sdk_says(AdsEvent::RewardGranted);
    EXPECT_EQ(total(), before + 5 * video);
    EXPECT_FALSE(button_shown());
    ASSERT_EQ(alert->shown.size(), static_cast<size_t>(video));
    EXPECT_EQ(alert->shown.back().title, "Congratulations");
    EXPECT_EQ(alert->shown.back().message, "You Have Been Rewarded 250 Cash !");
    EXPECT_EQ(alert->shown.back().button, "Ok");
    // The reward starts the polling again, enabled or not.
    int asked = requests();
    h->seconds(2.0);
    EXPECT_GT(requests(), asked);
  }
  EXPECT_EQ(total(), before + 10);
}

TEST_F(OfferWallTest, AWallThatIsSwitchedOffHearsNoEvents) {
  start({{"Offer", scene(false), ""}});
  h->get<OfferWall>("Wall")->set_enabled(false);
  sdk_says(AdsEvent::RewardedVideoLoaded);
  EXPECT_FALSE(button_shown());
  h->get<OfferWall>("Wall")->set_enabled(true);
  sdk_says(AdsEvent::RewardedVideoLoaded);
  EXPECT_TRUE(button_shown());
}

}  // namespace
