/*
 * Starts two tweens on its own object with the same four scene values, after turning the
 * whole-number time into float seconds.
 */
#include "frame/shake.h"

void shake::describe(stage::ClassInfo<shake>& c) {
  c.field("time", &shake::time);
  c.field("strengt", &shake::strengt);
  c.field("vibrato", &shake::vibrato);
  c.field("randomness", &shake::randomness);
}

void shake::start() {
  float seconds = static_cast<float>(time);
  stage::tween::shake_position(object(), seconds, strengt, vibrato, randomness);
  stage::tween::shake_scale(object(), seconds, strengt, vibrato, randomness);
}

STAGE_REGISTER(shake)
