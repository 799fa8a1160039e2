#pragma once
// Switching the pulse on and off for the level and tutorial classes. Each of those classes keeps
// one remembered scale (its private floats x and y) for every object it makes pulse, and its
// two public methods are one-line calls of these:
//
//   void Scalebuttoneffect(stage::ObjectRef Givenobject) { pulse::switch_on(Givenobject, x, y); }
//   void Scalebuttoneffectdestroy(stage::ObjectRef Givenobject) {
//     pulse::switch_off(Givenobject, x, y);
//   }
//
// The remembered scale is shared on purpose: switching off any object settles it at the scale
// of the object switched on last. The scenes keep pulsing objects at scale 1 so that it does no
// harm.
#include "engine/stage.h"

namespace pulse {

// Remembers the object's x and y scale and adds one more ScaleBtnEffect (so one more pulse).
void switch_on(const stage::ObjectRef& target, float& x, float& y);

// Removes the object's first ScaleBtnEffect, stops all its table tweens and tweens its scale
// back to the remembered x and y (z unchanged) over 1 s.
void switch_off(const stage::ObjectRef& target, float x, float y);

}  // namespace pulse
