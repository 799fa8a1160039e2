#pragma once
// Opens the ads test scene 3 s after its own scene starts.
#include "engine/stage.h"

class GotoSampleScene : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<GotoSampleScene>&) {}

 private:
  void start() override;
  stage::Routine open_sample();
};
