#include "frame/LeftArrowEffect.h"

void LeftArrowEffect::start() {
  stage::Vec3 p = object()->position();
  // Both a time and a speed: the speed decides, so each way takes distance / 1 s.
  stage::tween::move_to(object(), {.x = p.x + 0.2f,
                                   .y = p.y,
                                   .z = 0.0f,
                                   .time = 0.5f,
                                   .speed = 1.0f,
                                   .ease = stage::Ease::OutSine,
                                   .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(LeftArrowEffect)
