#pragma once
// The ice-land station's first-visit tutorial: the prompt, and a hand demonstration of one
// two-item order, both drink lines worked from cup to finished drink.
#include "stations/common/TutorialLevel.h"

class Level5_Video : public TutorialLevel {
 public:
  static void describe(stage::ClassInfo<Level5_Video>& c);
  Level5_Video();

  stage::ObjectRef glass_ind;  // the water glass's drop-zone indicator, inactive until shown

  std::vector<TutorialStep> steps() override;
};
