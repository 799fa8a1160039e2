#pragma once
// Half a second after it starts, slides the object "GameObject" to the local point (3.21, 0, 0).
#include "engine/stage.h"

class chara : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<chara>&) {}

 private:
  void start() override;
  stage::Routine slide();
};
