#pragma once
// A one-time jump of its object to a world position, some whole seconds after it starts.
#include "engine/stage.h"

class Jump : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Jump>& c);

  float jumpx = 0;
  float jumpy = 0;
  float jumpz = 0;
  int jumppower = 1;
  int No_ofJumps = 1;
  int Delay = 1;
  float time = 0.5f;

 private:
  void start() override;
};
