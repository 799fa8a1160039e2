/*
 * Adds 5 degrees to the local z angle first, then starts the ping-pong tween to -5.
 */
#include "frame/ButtonEffect.h"

void ButtonEffect::start() {
  stage::Vec3 e = object()->local_euler();
  e.z += 5;
  object()->set_local_euler(e);
  stage::tween::rotate_to(
      object(),
      {.z = -5.0f, .speed = 45.0f, .ease = stage::Ease::Linear, .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(ButtonEffect)
