#pragma once
// Switching the pulse on and off for the level and tutorial classes, whose two public methods
// are one-line calls of these:
//
//   void Scalebuttoneffect(stage::ObjectRef Givenobject) { pulse::switch_on(Givenobject); }
//   void Scalebuttoneffectdestroy(stage::ObjectRef Givenobject) {
//     pulse::switch_off(Givenobject);
//   }
//
// Each object pulses around a rest scale of its own (PulseRest.h), so that any number of
// objects may pulse at once, however often a child picks and lets go of one.
#include "engine/stage.h"

namespace pulse {

// Records the object's rest scale unless it is pulsing or on its way back already, and adds
// one more ScaleBtnEffect (so one more pulse).
void switch_on(const stage::ObjectRef& target);

// Removes the object's first ScaleBtnEffect, stops all its table tweens and tweens its x and
// y scale back to its rest scale (z unchanged) over 1 s. An object that never pulsed is at
// rest already: it keeps its size.
void switch_off(const stage::ObjectRef& target);

// The object's size without its pulse: its rest scale (z as it is now) while it pulses or is
// on its way back, otherwise its scale now.
stage::Vec3 rest_scale(const stage::Object& o);

}  // namespace pulse
