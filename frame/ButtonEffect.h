#pragma once
// A small endless wobble of a button: between +5 and -5 degrees about z at 45 degrees a second.
#include "engine/stage.h"

class ButtonEffect : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<ButtonEffect>&) {}

 private:
  void start() override;
};
