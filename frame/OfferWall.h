#pragma once
// A rewarded-video button: shown only while a video is loaded; each completed video adds to a
// counter kept for the run (never stored) and shown in a text.
#include "engine/stage.h"

class OfferWall : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<OfferWall>& c);

  bool EnabeOfferWall = false;
  stage::ObjectRef offerWallButton;  // must not be this object or one above it
  stage::ComponentRef<stage::TextMesh> totalText;

  void ShowRewardedVideo();
  void OnRewardedVideoLoaded();
  void RewardedVideoCompleted();

  void update() override;

 private:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void start() override;
  stage::Routine CheckRewardedVideo();
  bool button_shown() const;
  void show_button(bool shown);
  void show_total();

  static int counter;
  int loaded_subscription_ = 0;
  int granted_subscription_ = 0;
};
