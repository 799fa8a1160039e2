/*
 * Keeps a button hidden until a rewarded video is loaded, and counts the rewards. A routine goes
 * on requesting a video until the button shows; the loaded event shows it, a press plays the
 * video, and the granted event raises the counter, hides the button and starts the requests again.
 * The SDK events are heard only while the component is enabled. The counter is static, so all
 * instances share one total.
 */
#include "frame/OfferWall.h"

#include <string>

#include "engine/services/services.h"
#include "frame/Mediation.h"

int OfferWall::counter = 0;

void OfferWall::describe(stage::ClassInfo<OfferWall>& c) {
  c.field("EnabeOfferWall", &OfferWall::EnabeOfferWall);
  c.field("offerWallButton", &OfferWall::offerWallButton);
  c.field("totalText", &OfferWall::totalText);
  c.method("ShowRewardedVideo", &OfferWall::ShowRewardedVideo);
  c.method("OnRewardedVideoLoaded", &OfferWall::OnRewardedVideoLoaded);
  c.method("RewardedVideoCompleted", &OfferWall::RewardedVideoCompleted);
  c.method("CheckRewardedVideo", &OfferWall::CheckRewardedVideo);
}

void OfferWall::awake() {
  if (Mediation* ads = Mediation::instance_or_warn("OfferWall")) ads->RequestRewarded();
}

void OfferWall::on_enable() {
  stage::AdsSdk* sdk = stage::world().services().ads.get();
  if (!sdk) return;
  loaded_subscription_ = sdk->subscribe(
      stage::AdsEvent::RewardedVideoLoaded, [this] { OnRewardedVideoLoaded(); }, this);
  granted_subscription_ = sdk->subscribe(
      stage::AdsEvent::RewardGranted, [this] { RewardedVideoCompleted(); }, this);
}

void OfferWall::on_disable() {
  stage::AdsSdk* sdk = stage::world().services().ads.get();
  if (!sdk) return;
  sdk->unsubscribe(loaded_subscription_);
  sdk->unsubscribe(granted_subscription_);
  // Back to 0, the value the ids hold before a subscription is made.
  loaded_subscription_ = granted_subscription_ = 0;
}

void OfferWall::start() {
  // Hidden before the routine starts, since its loop ends at once when it finds the button shown.
  show_button(false);
  if (EnabeOfferWall) start_routine(CheckRewardedVideo(), "CheckRewardedVideo");
}

void OfferWall::update() {
  show_total();
}

void OfferWall::ShowRewardedVideo() {
  if (Mediation* ads = Mediation::instance_or_warn("OfferWall")) ads->ShowRewarded();
}

void OfferWall::OnRewardedVideoLoaded() {
  show_button(true);
}

void OfferWall::RewardedVideoCompleted() {
  counter += 5;
  show_total();
  show_button(false);
  start_routine(CheckRewardedVideo(), "CheckRewardedVideo");
  if (auto& alert = stage::world().services().alert)
    alert->show("Congratulations", "You Have Been Rewarded 250 Cash !", "Ok");
}

stage::Routine OfferWall::CheckRewardedVideo() {
  while (!button_shown()) {
    // Waits before asking, because awake has already made the first request.
    co_await stage::wait(2.0f);
    if (Mediation* ads = Mediation::instance_or_warn("OfferWall")) ads->RequestRewarded();
  }
}

bool OfferWall::button_shown() const {
  stage::Object* b = offerWallButton.get();
  return b && b->active_self();
}

// If the button were this object or a parent, hiding it would also disable this component, and
// on_disable would drop the loaded event that has to show it again.
void OfferWall::show_button(bool shown) {
  if (stage::Object* b = offerWallButton.get()) b->set_active(shown);
}

void OfferWall::show_total() {
  if (stage::TextMesh* t = totalText.get()) t->set_text(std::to_string(counter));
}

STAGE_REGISTER(OfferWall)
