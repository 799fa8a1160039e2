// Ads events wait for the frame: never delivered inside the call that raised them.
#include <gtest/gtest.h>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"

namespace {

using stage::AdsEvent;

// An empty behaviour whose only use is to own a subscription and then die. The tests share one
// path: subscribe on a recording sdk, emit, then step the world, since delivery happens in the
// step and the handlers' effects can be checked only after it.
class Listener : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Listener>&) {}
};
// This string, not the class name, is what a scene's JSON gives as the component type.
STAGE_REGISTER_AS(Listener, "AdsEventsTestListener")

TEST(AdsEventsTest, EventsReachSubscribersInTheNextFrameNotInsideTheRaisingCall) {
  stage::testing::Harness h;
  auto& sdk = h.world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
  std::vector<std::string> heard;
  sdk.subscribe(AdsEvent::RewardedVideoLoaded, [&] { heard.push_back("loaded"); });
  sdk.subscribe(AdsEvent::RewardGranted, [&] {
    heard.push_back("granted");
    sdk.emit(AdsEvent::RewardedVideoLoaded);  // raised while delivering: waits a frame
  });
  sdk.emit(AdsEvent::RewardGranted);
  EXPECT_TRUE(heard.empty());
  h.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"granted"}));
  h.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"granted", "loaded"}));
  // A third step with nothing waiting shows that a delivered event is not sent again.
  h.step();
  EXPECT_EQ(heard.size(), 2u);
}

TEST(AdsEventsTest, UnsubscribedOrDeadOwnersHearNothing) {
  stage::testing::Harness h;
  auto& sdk = h.world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "L", "components": [ { "type": "AdsEventsTestListener" } ] } ] })"));
  int owned = 0, dropped = 0, kept = 0;
  // The third argument makes the Listener on L the owner, so this subscription must end when L
  // does.
  sdk.subscribe(
      AdsEvent::RewardGranted, [&] { ++owned; }, h.get<Listener>("L"));
  int id = sdk.subscribe(AdsEvent::RewardGranted, [&] { ++dropped; });
  sdk.subscribe(AdsEvent::RewardGranted, [&] { ++kept; });
  sdk.unsubscribe(id);
  stage::destroy(h.find("L"));
  h.step();  // L goes at the end of this frame
  sdk.emit(AdsEvent::RewardGranted);
  h.step();
  EXPECT_EQ(owned, 0);
  EXPECT_EQ(dropped, 0);
  // Proves the event did go out, so the two zeros above are not for want of a delivery.
  EXPECT_EQ(kept, 1);
}

TEST(AdsEventsTest, AThrowingSubscriberIsLoggedAndTheOthersStillHear) {
  stage::testing::Harness h;
  auto& sdk = h.world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
  int heard = 0;
  // Subscribed ahead of the counter, so the exception gets its chance to cut the counter off.
  sdk.subscribe(AdsEvent::ConsentDialogLoaded, [] { throw std::runtime_error("boom"); });
  sdk.subscribe(AdsEvent::ConsentDialogLoaded, [&] { ++heard; });
  sdk.emit(AdsEvent::ConsentDialogLoaded);
  h.step();
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(h.logged("ads event 'consent dialog loaded': boom"));
}

}  // namespace
