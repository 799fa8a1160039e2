#pragma once
// The pulse: once started, the object swells by 0.1 in x and y from its rest scale and shrinks
// back to it without end. The tween belongs to the object, so removing this component does not
// stop it; the pulse switch-off (PulseContract.h) stops the object's tweens itself.
#include "engine/stage.h"

class ScaleBtnEffect : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<ScaleBtnEffect>&) {}

  void start() override;
};
