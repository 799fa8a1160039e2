#pragma once
// The start scene (mask variant): until the player has agreed once, the consent pop-up stays;
// afterwards a mask slides off the loading bar and the main menu opens.
#include "engine/stage.h"

class Splash_Script : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Splash_Script>& c);

  stage::ObjectRef Consent;  // the consent pop-up with its two buttons

 private:
  void awake() override;
  void GiveConsent();
  void policy();
  stage::Routine LoadScene();
};
