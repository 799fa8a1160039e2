/*
 * Moves an object in a straight line by the eased progress and adds a height taken from the plain
 * time fraction. begin reads the start in the same space that put writes, so the two ends can be
 * interpolated directly.
 */
#include "engine/tween/jump_track.h"

#include <cmath>

#include "engine/core/object.h"

namespace stage {

JumpTrack::JumpTrack(ObjectRef target, Vec3 end, float power, int jumps, float time, bool local)
    : target_(std::move(target)),
      end_(end),
      power_(power),
      jumps_(jumps < 1 ? 1 : jumps),
      time_(time),
      local_(local) {}

float JumpTrack::begin() {
  if (Object* o = target_.get()) start_ = local_ ? o->local_position() : o->position();
  return time_;
}

void JumpTrack::put(const Vec3& p) const {
  Object* o = target_.get();
  if (!o) return;
  if (local_)
    o->set_local_position(p);
  else
    o->set_position(p);
}

void JumpTrack::write(float u, float s) {
  // The hops keep even time whatever the ease, so each lands on the ground line.
  float f = u * static_cast<float>(jumps_);
  f -= std::floor(f);
  Vec3 p = lerp(start_, end_, s);
  // 4f(1 - f) peaks at 1 halfway through a hop: with two hops, u = 0.75 gives f = 0.5 and the full
  // power as height.
  p.y += power_ * 4.0f * f * (1.0f - f);
  put(p);
}

void JumpTrack::write_end(bool at_target) {
  put(at_target ? end_ : start_);
}

}  // namespace stage
