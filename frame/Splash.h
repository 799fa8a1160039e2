#pragma once
// The start scene, loading-bar variant: once the player has agreed, the bar fills over 5 s and
// the main menu opens.
#include "frame/ConsentSplash.h"

class Splash : public ConsentSplash {
 public:
  static void describe(stage::ClassInfo<Splash>& c) { describe_consent(c); }

 private:
  stage::Routine LoadScene() override;
  std::string privacy_address() const override;
};
