#pragma once
// An arrow that bobs 0.2 down and back up without end; it is brought to the plane z 0.
#include "engine/stage.h"

class DownArrowEffect : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<DownArrowEffect>&) {}

 private:
  void start() override;
};
