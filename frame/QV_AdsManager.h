#pragma once
// A thin layer over the ads object for the ads test scenes: each operation acts only while an
// ads object exists. The game's own scenes call the ads object directly.
class QV_AdsManager {
 public:
  static constexpr const char* kNoAdsObject = "Mediation Instance Not Found !";

  static void ShowAdvertisement();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ForceGDPR();
  static void ShowConsent();
  static void GrantConsent();
  static void RevokeConsent();

  // An instance operation, unlike the others.
  void ShowRewarded();
};
