#pragma once
// An arrow that nudges 0.2 to the right (+x) and back without end, at 1 unit a second; it is
// brought to the plane z 0.
#include "engine/stage.h"

class LeftArrowEffect : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<LeftArrowEffect>&) {}

 private:
  void start() override;
};
