#pragma once
// The start scene (loading-bar variant): until the player has agreed once, the consent pop-up
// stays; afterwards the bar fills over 5 s and the main menu opens.
#include "engine/stage.h"

class Splash : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Splash>& c);

  stage::ObjectRef Consent;  // the consent pop-up with its two buttons

 private:
  void awake() override;
  void GiveConsent();
  void policy();
  stage::Routine LoadScene();
};
