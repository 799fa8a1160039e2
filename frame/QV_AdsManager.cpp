/*
 * Passes the test scenes' ad requests on to the ads object and carries out most consent requests
 * on the SDK directly. Each operation looks the ads object up afresh, so one that has gone since
 * the last call is noticed. Without it, the show, hide and destroy operations for ads and
 * ForceGDPR log a warning, while the other consent operations return silently.
 */
#include "frame/QV_AdsManager.h"

#include <string>

#include "engine/services/services.h"
#include "engine/stage.h"
#include "frame/Mediation.h"

using stage::log_debug;

namespace {

// Gives nullptr without a warning, which leaves each caller to choose between logging and silence.
Mediation* ads_object() {
  return Mediation::Instance.get();
}

// The consent operations here talk to the SDK themselves, not through the ads object.
stage::AdsSdk* sdk() {
  return stage::world().services().ads.get();
}

void confirm(const std::string& message) {
  if (auto& alert = stage::world().services().alert) alert->show("Consent", message, "Ok");
}

}  // namespace

void QV_AdsManager::ShowAdvertisement() {
  if (Mediation* m = ads_object()) {
    log_debug("Show Ad Called ---------->");
    m->ShowInterstitial();
  } else {
    stage::log_warning(kNoAdsObject);
  }
}

void QV_AdsManager::ShowBanner() {
  if (Mediation* m = ads_object()) {
    log_debug("Show Banner Called ---------->");
    m->ShowBanner();
  } else {
    stage::log_warning(kNoAdsObject);
  }
}

void QV_AdsManager::HideBanner() {
  if (Mediation* m = ads_object()) {
    log_debug("Hide Banner Called ---------->");
    m->HideBanner();
  } else {
    stage::log_warning(kNoAdsObject);
  }
}

void QV_AdsManager::DestroyBanner() {
  if (Mediation* m = ads_object()) {
    log_debug("Destroy Banner Called ---------->");
    m->DestroyBanner();
  } else {
    stage::log_warning(kNoAdsObject);
  }
}

void QV_AdsManager::ShowRewarded() {
  if (Mediation* m = ads_object()) {
    log_debug("Rewarded Video Ad Called ---------->");
    m->ShowRewarded();
  } else {
    stage::log_warning(kNoAdsObject);
  }
}

// The ads object is only a condition here: the call itself goes to the SDK, followed by a pop-up.
void QV_AdsManager::ForceGDPR() {
  if (!ads_object()) {
    stage::log_warning(kNoAdsObject);
    return;
  }
  if (stage::AdsSdk* s = sdk()) s->force_regulation_applies();
  confirm("GDPR Forced !");
}

// Unlike its neighbours, this one goes through the ads object and shows no confirmation of its
// own.
void QV_AdsManager::ShowConsent() {
  if (Mediation* m = ads_object()) m->ShowConsent();
}

void QV_AdsManager::GrantConsent() {
  if (!ads_object()) return;
  if (stage::AdsSdk* s = sdk()) s->grant_consent();
  confirm("Granted Consent !");
}

void QV_AdsManager::RevokeConsent() {
  if (!ads_object()) return;
  if (stage::AdsSdk* s = sdk()) s->revoke_consent();
  confirm("Revoked Consent !");
}
