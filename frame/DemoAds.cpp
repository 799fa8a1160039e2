/*
 * Drives the ads test scene. At start it forces the GDPR state and then, if a Mediation object
 * exists, asks that object directly for the consent dialog, a banner, an interstitial and a
 * rewarded video. The button methods for ads go through static QV_AdsManager calls instead, and
 * are reached by the names registered in describe.
 */
#include "frame/DemoAds.h"

#include "frame/Mediation.h"
#include "frame/QV_AdsManager.h"

void DemoAds::describe(stage::ClassInfo<DemoAds>& c) {
  c.method("Interstitial", &DemoAds::Interstitial);
  c.method("ShowBanner", &DemoAds::ShowBanner);
  c.method("HideBanner", &DemoAds::HideBanner);
  c.method("DestroyBanner", &DemoAds::DestroyBanner);
  c.method("ForceGDPR", &DemoAds::ForceGDPR);
  c.method("ShowConsent", &DemoAds::ShowConsent);
  c.method("GrantConsent", &DemoAds::GrantConsent);
  c.method("RevokeConsent", &DemoAds::RevokeConsent);
  c.method("LeaderBoard", &DemoAds::LeaderBoard);
}

void DemoAds::start() {
  // Called before LoadConsent, which loads the dialog only if the SDK answers that the privacy
  // regulation applies.
  QV_AdsManager::ForceGDPR();
  // A test scene opened without an ads object gets a warning here, not a crash.
  Mediation* ads = Mediation::instance_or_warn("DemoAds");
  if (!ads) return;
  ads->LoadConsent();
  ads->RequestBanner();
  ads->RequestInterstitial();
  ads->RequestRewarded();
}

void DemoAds::Interstitial() {
  QV_AdsManager::ShowAdvertisement();
}
void DemoAds::ShowBanner() {
  QV_AdsManager::ShowBanner();
}
void DemoAds::HideBanner() {
  QV_AdsManager::HideBanner();
}
void DemoAds::DestroyBanner() {
  QV_AdsManager::DestroyBanner();
}
void DemoAds::ForceGDPR() {
  QV_AdsManager::ForceGDPR();
}
void DemoAds::ShowConsent() {
  QV_AdsManager::ShowConsent();
}
void DemoAds::GrantConsent() {
  QV_AdsManager::GrantConsent();
}
void DemoAds::RevokeConsent() {
  QV_AdsManager::RevokeConsent();
}

// Leaves the test scene rather than calling the ads layer.
void DemoAds::LeaderBoard() {
  stage::world().scenes().load("QV_LeaderboardSampleScene");
}

STAGE_REGISTER(DemoAds)
