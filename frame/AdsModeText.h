#pragma once
// On an ads test scene's text: says whether the local stand-in shows its adverts or answers
// as a network with nothing to fill, so that an empty screen is not mistaken for a fault.
#include "engine/stage.h"

class AdsModeText : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<AdsModeText>&) {}

  static constexpr const char* kShown = "Stand-in adverts: shown";
  static constexpr const char* kHidden =
      "Stand-in adverts: hidden (no fill). Start with --show-ads to see them.";
  static constexpr const char* kOther = "Adverts: a real advertising SDK";

 private:
  void start() override;
};
