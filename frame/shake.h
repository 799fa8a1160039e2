#pragma once
// A one-time shake of its object's position and scale together.
#include "engine/stage.h"

class shake : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<shake>& c);

  int time = 0;
  float strengt = 0;
  int vibrato = 0;
  float randomness = 0;

 private:
  void start() override;
};
