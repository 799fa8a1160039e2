#include "frame/PulseContract.h"

#include "frame/PulseRest.h"
#include "frame/ScaleBtnEffect.h"

namespace pulse {

namespace {

// The object's rest, recorded afresh from its scale when it is still.
PulseRest& rest_of(stage::Object& o) {
  PulseRest* rest = o.get<PulseRest>();
  if (rest && rest->in_use()) return *rest;
  if (!rest) rest = o.add<PulseRest>();
  rest->x = o.local_scale().x;
  rest->y = o.local_scale().y;
  return *rest;
}

}  // namespace

void switch_on(const stage::ObjectRef& target) {
  stage::Object* o = target.get();
  if (!o) return;  // a dead handle: nothing to pulse
  rest_of(*o);
  o->add<ScaleBtnEffect>();
}

void switch_off(const stage::ObjectRef& target) {
  stage::Object* o = target.get();
  if (!o) return;
  PulseRest& rest = rest_of(*o);  // before the effect goes and the tweens stop
  // The first one, even if an earlier switch-off in this frame already marked it: removal
  // only takes effect at the end of the frame.
  if (auto* effect = o->get<ScaleBtnEffect>()) stage::destroy(effect);
  stage::tween::stop_tweens(target);
  rest.way_back = stage::tween::scale_to(target, {.x = rest.x, .y = rest.y});
}

stage::Vec3 rest_scale(const stage::Object& o) {
  stage::Vec3 s = o.local_scale();
  if (const PulseRest* rest = o.get<PulseRest>(); rest && rest->in_use()) {
    s.x = rest->x;
    s.y = rest->y;
  }
  return s;
}

}  // namespace pulse
