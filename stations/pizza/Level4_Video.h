#pragma once
// The pizza station's first-visit tutorial: the prompt, and a hand demonstration of one order
// of a pizza, nachos and a cola, with a baking timer for each of the two bakes.
#include "stations/common/TutorialLevel.h"

class Level4_Video : public TutorialLevel {
 public:
  static void describe(stage::ClassInfo<Level4_Video>& c);
  Level4_Video();

  std::vector<TutorialStep> steps() override;

 private:
  stage::Routine timer_fun();
  stage::Routine timer1_fun();
  stage::Routine bake_tick(const char* text, int& counter, const char* name);

  int timer = 0;   // ticks of the pizza's timer; never reset
  int timer1 = 0;  // ticks of the nachos' timer; never reset
};
