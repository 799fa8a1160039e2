#include "frame/ScaleBtnEffect.h"

#include "frame/PulseRest.h"

void ScaleBtnEffect::start() {
  // From the rest scale the switch-on recorded, also when the object is switched on again in
  // the middle of a swell or on its way back, so that it never swells from a swollen size.
  // Without a recorded rest, from the scale it has now.
  stage::Vec3 s = object()->local_scale();
  if (const PulseRest* rest = object()->get<PulseRest>()) {
    s.x = rest->x;
    s.y = rest->y;
    object()->set_local_scale(s);
  }
  stage::tween::scale_to(object(), {.x = s.x + 0.1f,
                                    .y = s.y + 0.1f,
                                    .time = 0.5f,
                                    .ease = stage::Ease::OutElastic,
                                    .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(ScaleBtnEffect)
