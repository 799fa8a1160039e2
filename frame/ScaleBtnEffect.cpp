#include "frame/ScaleBtnEffect.h"

void ScaleBtnEffect::start() {
  // The scale at this moment, not at the switch-on: an object still settling back from an
  // earlier switch-off pulses around where it has got to.
  stage::Vec3 s = object()->local_scale();
  stage::tween::scale_to(object(), {.x = s.x + 0.1f,
                                    .y = s.y + 0.1f,
                                    .time = 0.5f,
                                    .ease = stage::Ease::OutElastic,
                                    .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(ScaleBtnEffect)
