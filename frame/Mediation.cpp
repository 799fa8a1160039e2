/*
 * Keeps one ads object for the whole run and passes each operation to the ads SDK, once for every
 * configured ad unit of the format. The constructor takes ids and banner position from the
 * settings, awake settles which instance survives, and start logs the setting errors, initialises
 * the SDK and subscribes to the loading of the consent dialog. Other code reaches the object
 * through instance_or_warn. Showing a banner, interstitial or rewarded video ends with a new
 * request for that format.
 */
#include "frame/Mediation.h"

#include "engine/services/services.h"
#include "frame/GameSettings.h"

using stage::AdFormat;
using stage::AdsEvent;
using stage::ConsentStatus;
using stage::log_debug;
using stage::RegulationAnswer;

stage::ComponentRef<Mediation> Mediation::Instance;

void Mediation::describe(stage::ClassInfo<Mediation>& c) {
  c.field("zanvoBannerPosition", &Mediation::zanvoBannerPosition);
  c.method("RequestBanner", &Mediation::RequestBanner);
  c.method("ShowBanner", &Mediation::ShowBanner);
  c.method("HideBanner", &Mediation::HideBanner);
  c.method("DestroyBanner", &Mediation::DestroyBanner);
  c.method("RequestInterstitial", &Mediation::RequestInterstitial);
  c.method("ShowInterstitial", &Mediation::ShowInterstitial);
  c.method("RequestRewarded", &Mediation::RequestRewarded);
  c.method("ShowRewarded", &Mediation::ShowRewarded);
  c.method("LoadConsent", &Mediation::LoadConsent);
  c.method("ShowConsent", &Mediation::ShowConsent);
  c.method("GrantConsent", &Mediation::GrantConsent);
  c.method("RevokeConsent", &Mediation::RevokeConsent);
}
STAGE_REGISTER(Mediation)

// The ids and the banner position come from the settings when the object is made, so that
// scene data can still set another position afterwards.
Mediation::Mediation() {
  SettingsCheck settings = current_game_settings();
  const GameSettings& g = settings.values;
  // An empty id means that the setting is missing or malformed. Leaving it out keeps the list
  // empty, and the emptiness tests in the methods below then skip the SDK calls for that format.
  if (!g.banner_ad_unit.empty()) _bannerAdUnits.push_back(g.banner_ad_unit);
  if (!g.interstitial_ad_unit.empty()) _interstitialAdUnits.push_back(g.interstitial_ad_unit);
  if (!g.rewarded_video_ad_unit.empty()) _rewardedVideoAdUnits.push_back(g.rewarded_video_ad_unit);
  zanvoBannerPosition = g.banner_position;
  settings_errors_ = std::move(settings.errors);
}

// Returns null after the warning, so the result must be tested; `caller` serves only as the start
// of the warning text.
Mediation* Mediation::instance_or_warn(const char* caller) {
  Mediation* m = Instance.get();
  if (!m) stage::log_warning(std::string(caller) + ": no ads object exists; advert skipped");
  return m;
}

void Mediation::request_interstitial_if_present(const char* caller) {
  if (Mediation* m = instance_or_warn(caller)) m->RequestInterstitial();
}

void Mediation::show_interstitial_if_present(const char* caller) {
  if (Mediation* m = instance_or_warn(caller)) m->ShowInterstitial();
}

stage::AdsSdk* Mediation::sdk() {
  return stage::world().services().ads.get();
}

bool Mediation::IsAdUnitArrayNullOrEmpty(const std::vector<std::string>& ad_units) {
  return ad_units.empty();
}

// ---- lifecycle

void Mediation::awake() {
  MakeSingleton();
}

// The first instance wins and survives scene loads. A later one, such as the copy that arrives
// when its scene is loaded again, destroys its whole object and leaves Instance as it was.
void Mediation::MakeSingleton() {
  if (Instance && Instance.get() != this) {
    stage::destroy(object());
    return;
  }
  Instance = this;
  stage::keep_across_loads(object());
}

void Mediation::start() {
  for (const auto& e : settings_errors_) stage::log_error(e);
  stage::AdsSdk* ads = sdk();
  if (!ads) return;
  // The SDK is initialised with the first banner id; without one only that start is skipped.
  if (IsAdUnitArrayNullOrEmpty(_bannerAdUnits))
    stage::log_error("Mediation: no banner ad unit; the ads SDK is not initialised");
  else
    ads->initialize(_bannerAdUnits.front());
  ads->load_mediation_plugins(AdFormat::Banner, _bannerAdUnits);
  ads->load_mediation_plugins(AdFormat::Interstitial, _interstitialAdUnits);
  ads->load_mediation_plugins(AdFormat::RewardedVideo, _rewardedVideoAdUnits);
  // The callback captures nothing and looks the instance up when the event fires, so it holds no
  // pointer to a Mediation that may be gone by then.
  consent_subscription_ = ads->subscribe(
      AdsEvent::ConsentDialogLoaded,
      [] {
        if (Mediation* m = instance_or_warn("consent dialog loaded")) m->ShowConsent();
      },
      this);
}

void Mediation::on_destroy() {
  // The subscription exists only if start ran and found an SDK, so it is tested before it is given
  // back.
  if (consent_subscription_)
    if (stage::AdsSdk* ads = sdk()) ads->unsubscribe(consent_subscription_);
  // A duplicate removed by MakeSingleton comes through here as well and must not clear the
  // reference to the surviving instance.
  if (Instance.get() == this) Instance = {};
}

// ---- banners

void Mediation::RequestBanner() {
  if (IsAdUnitArrayNullOrEmpty(_bannerAdUnits)) return;
  for (const auto& id : _bannerAdUnits) {
    log_debug("requesting banner with AdUnit: " + id);
    // Scene data can set the position, so it is checked before it reaches the SDK; with an invalid
    // value no banner is created.
    if (stage::is_banner_position(zanvoBannerPosition))
      if (stage::AdsSdk* ads = sdk()) ads->create_banner(id, zanvoBannerPosition);
  }
}

void Mediation::ShowBanner() {
  if (IsAdUnitArrayNullOrEmpty(_bannerAdUnits)) {
    log_debug("No banner AdUnits available");
  } else {
    for (const auto& id : _bannerAdUnits) {
      log_debug("showing banner with AdUnit: " + id);
      if (stage::AdsSdk* ads = sdk()) ads->show_banner(id, true);
    }
  }
  // Runs in both cases; with no ad units RequestBanner returns at once.
  RequestBanner();
}

void Mediation::HideBanner() {
  if (IsAdUnitArrayNullOrEmpty(_bannerAdUnits)) {
    log_debug("No banner AdUnits available");
    return;
  }
  for (const auto& id : _bannerAdUnits) {
    log_debug("hiding banner with AdUnit: " + id);
    // Hiding is show_banner with false, so ShowBanner can switch the same ad unit on again;
    // DestroyBanner uses a separate SDK call.
    if (stage::AdsSdk* ads = sdk()) ads->show_banner(id, false);
  }
}

void Mediation::DestroyBanner() {
  if (IsAdUnitArrayNullOrEmpty(_bannerAdUnits)) {
    log_debug("No banner AdUnits available");
    return;
  }
  for (const auto& id : _bannerAdUnits) {
    log_debug("destroying banner with AdUnit: " + id);
    if (stage::AdsSdk* ads = sdk()) ads->destroy_banner(id);
  }
}

// ---- interstitials

void Mediation::RequestInterstitial() {
  if (IsAdUnitArrayNullOrEmpty(_interstitialAdUnits)) return;
  for (const auto& id : _interstitialAdUnits) {
    log_debug("requesting interstitial with AdUnit: " + id);
    if (stage::AdsSdk* ads = sdk()) ads->request_interstitial(id, "", "");
  }
}

void Mediation::ShowInterstitial() {
  if (IsAdUnitArrayNullOrEmpty(_interstitialAdUnits)) {
    log_debug("No Interstitial AdUnits available");
  } else {
    for (const auto& id : _interstitialAdUnits) {
      log_debug("showing interstitial with AdUnit: " + id);
      if (stage::AdsSdk* ads = sdk()) ads->show_interstitial(id);
    }
  }
  // The request follows the show, so what is shown was asked for earlier and this one is for the
  // next time. Loading_Script, for example, requests at 0 s and shows at 4 s.
  RequestInterstitial();
}

// ---- rewarded videos

// Every rewarded request carries the same targeting: no mediation settings and no user-data
// keywords, fixed keywords, place and customer.
const stage::RewardedVideoRequest& Mediation::rewarded_request() {
  // Built on the first call and then reused; its static lifetime keeps the returned reference
  // valid.
  static const stage::RewardedVideoRequest kRequest{
      {}, "rewarded, video, zanvo", std::nullopt, 37.7833, 122.4167, "customer101"};
  return kRequest;
}

void Mediation::RequestRewarded() {
  if (IsAdUnitArrayNullOrEmpty(_rewardedVideoAdUnits)) return;
  for (const auto& id : _rewardedVideoAdUnits) {
    log_debug("requesting rewarded video with AdUnit: " + id);
    if (stage::AdsSdk* ads = sdk()) ads->request_rewarded_video(id, rewarded_request());
  }
}

void Mediation::ShowRewarded() {
  if (!IsAdUnitArrayNullOrEmpty(_rewardedVideoAdUnits)) {
    for (const auto& id : _rewardedVideoAdUnits) {
      log_debug("showing rewarded video with AdUnit: " + id);
      if (stage::AdsSdk* ads = sdk()) ads->show_rewarded_video(id, std::nullopt);
    }
  }
  RequestRewarded();
}

// ---- consent

void Mediation::LoadConsent() {
  stage::AdsSdk* ads = sdk();
  // The dialog is only loaded here. The ConsentDialogLoaded event leads to ShowConsent through the
  // subscription made in start.
  if (ads && ads->privacy_regulation_applies() == RegulationAnswer::Yes) ads->load_consent_dialog();
}

void Mediation::ShowConsent() {
  stage::AdsSdk* ads = sdk();
  if (!ads || ads->privacy_regulation_applies() != RegulationAnswer::Yes) return;
  ConsentStatus status = ads->consent_status();
  // A player who has granted consent is not asked again, while one who denied it is.
  if (status == ConsentStatus::Unknown || status == ConsentStatus::Denied)
    ads->show_consent_dialog();
}

void Mediation::GrantConsent() {
  if (stage::AdsSdk* ads = sdk()) ads->grant_consent();
}

void Mediation::RevokeConsent() {
  if (stage::AdsSdk* ads = sdk()) ads->revoke_consent();
  // The alert service may be absent, and the message is then left out.
  if (auto& alert = stage::world().services().alert)
    alert->show("GDPR Ads Consent", "GDPR Ads Consent Has Been Revoked", "Ok");
}
