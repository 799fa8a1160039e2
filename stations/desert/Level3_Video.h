#pragma once
// The desert station's first-visit tutorial: the prompt, and a hand demonstration of one
// three-item order (an ice cream of two scoops, a juice bottle and a juice glass).
#include "stations/common/TutorialLevel.h"

class Level3_Video : public TutorialLevel {
 public:
  static void describe(stage::ClassInfo<Level3_Video>& c);
  Level3_Video();

  std::vector<TutorialStep> steps() override;
};
