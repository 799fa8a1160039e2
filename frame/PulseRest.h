#pragma once
// Where a pulsing object comes to rest: its x and y scale from before its pulse began. The
// pulse switch-on records it on an object that is still. While the object pulses, or is on
// its way back after a switch-off, it stays as it is, so that a switch-on in the middle of a
// swell never makes the swollen size the object's new size. Kept by the pulse contract
// (PulseContract.h, whose rest_scale also tells a pressed button its size) and read by the
// pulse itself (ScaleBtnEffect.h); a copy of the object carries it.
#include "engine/stage.h"

class PulseRest : public stage::Component {
 public:
  static void describe(stage::ClassInfo<PulseRest>& c);

  float x = 1;
  float y = 1;
  // The switch-off's tween back to the rest scale.
  stage::ComponentRef<stage::TableTween> way_back;

  // Whether the object pulses (it carries an effect that is not being removed) or is still on
  // its way back. Anything that stops or replaces that tween, or sets the scale once the
  // object has settled, leaves the object still, at a size the next switch-on records.
  bool in_use() const;
};
