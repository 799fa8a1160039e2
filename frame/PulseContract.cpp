#include "frame/PulseContract.h"

#include "frame/ScaleBtnEffect.h"

namespace pulse {

void switch_on(const stage::ObjectRef& target, float& x, float& y) {
  stage::Object* o = target.get();
  if (!o) return;  // a dead handle: nothing to pulse, and the remembered scale stays
  x = o->local_scale().x;
  y = o->local_scale().y;
  o->add<ScaleBtnEffect>();
}

void switch_off(const stage::ObjectRef& target, float x, float y) {
  stage::Object* o = target.get();
  if (!o) return;
  // The first one, even if an earlier switch-off in this frame already marked it: removal
  // only takes effect at the end of the frame.
  if (auto* effect = o->get<ScaleBtnEffect>()) stage::destroy(effect);
  stage::tween::stop_tweens(target);
  stage::tween::scale_to(target, {.x = x, .y = y});
}

}  // namespace pulse
