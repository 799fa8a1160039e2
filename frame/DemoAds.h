#pragma once
// The ads test scene's driver: asks for every kind of advert when the scene starts, and gives
// its buttons one method per ads operation.
#include "engine/stage.h"

class DemoAds : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<DemoAds>& c);

  void Interstitial();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ForceGDPR();
  void ShowConsent();
  void GrantConsent();
  void RevokeConsent();
  void LeaderBoard();

 private:
  void start() override;
};
