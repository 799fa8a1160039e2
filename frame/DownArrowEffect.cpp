/*
 * Starts one endless ping-pong move from the object's world position: from y 1.0 it goes to 0.8 in
 * 0.5 s and back.
 */
#include "frame/DownArrowEffect.h"

void DownArrowEffect::start() {
  stage::Vec3 p = object()->position();
  stage::tween::move_to(object(), {.x = p.x,
                                   .y = p.y - 0.2f,
                                   .z = 0.0f,
                                   .time = 0.5f,
                                   .ease = stage::Ease::OutSine,
                                   .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(DownArrowEffect)
