#pragma once
// The ads object: the one part of the game that talks to the advertising SDK. It lives on a
// scene object that survives scene loads; the scenes reach it as Mediation::Instance.
#include <string>
#include <vector>

#include "engine/services/ads_sdk.h"
#include "engine/services/banner_position.h"
#include "engine/stage.h"

using stage::BannerPosition;

class Mediation : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Mediation>& c);

  // The ads singleton: the first ads object created. A weak handle, so it reads empty once
  // that object is gone (and never points into a world that has ended).
  static stage::ComponentRef<Mediation> Instance;

  // For callers that must not fail when no ads object exists: gives Instance, or nullptr
  // after a warning naming the caller.
  static Mediation* instance_or_warn(const char* caller);
  static void request_interstitial_if_present(const char* caller);
  static void show_interstitial_if_present(const char* caller);

  Mediation();

  BannerPosition zanvoBannerPosition = BannerPosition::TopCenter;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void RequestRewarded();
  void ShowRewarded();

  void LoadConsent();
  void ShowConsent();
  void GrantConsent();
  void RevokeConsent();

 private:
  void awake() override;
  void start() override;
  void on_destroy() override;
  void MakeSingleton();
  static bool IsAdUnitArrayNullOrEmpty(const std::vector<std::string>& ad_units);
  static stage::AdsSdk* sdk();
  static const stage::RewardedVideoRequest& rewarded_request();

  std::vector<std::string> _bannerAdUnits;
  std::vector<std::string> _interstitialAdUnits;
  std::vector<std::string> _rewardedVideoAdUnits;
  std::vector<std::string> settings_errors_;
  int consent_subscription_ = 0;
};
