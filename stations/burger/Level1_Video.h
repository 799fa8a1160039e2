#pragma once
// The burger station's first-visit tutorial: the prompt, and a hand demonstration of one
// two-item order (a burger and a shawarma).
#include "stations/common/TutorialLevel.h"

class Level1_Video : public TutorialLevel {
 public:
  static void describe(stage::ClassInfo<Level1_Video>& c);
  Level1_Video();

  std::vector<TutorialStep> steps() override;
};
