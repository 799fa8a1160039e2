#pragma once
// The start scene, mask variant: once the player has agreed, a mask slides off the loading bar
// and the main menu opens.
#include "frame/ConsentSplash.h"

class Splash_Script : public ConsentSplash {
 public:
  static void describe(stage::ClassInfo<Splash_Script>& c) { describe_consent(c); }

 private:
  stage::Routine LoadScene() override;
  std::string privacy_address() const override;
};
