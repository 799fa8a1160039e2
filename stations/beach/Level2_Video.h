#pragma once
// The beach station's first-visit tutorial: the prompt, and a hand demonstration of one order of
// three items (an ice cream, a juice and a popcorn).
#include "stations/common/TutorialLevel.h"

class Level2_Video : public TutorialLevel {
 public:
  static void describe(stage::ClassInfo<Level2_Video>& c);
  Level2_Video();

  stage::ObjectRef m_ind;  // the juice machine's drop-zone indicator of the demonstration

  std::vector<TutorialStep> steps() override;
};
