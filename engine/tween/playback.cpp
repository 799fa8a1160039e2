#include "engine/tween/playback.h"

#include "engine/core/time.h"

namespace stage {

namespace {
// Fixed steps summed in double fall a hair short of round times; this lets them count.
constexpr double kSlack = 1e-6;
}  // namespace

bool Playback::advance(const Clock& clock, TweenTrack& track) {
  if (clock.frame <= made_in_frame) return false;
  clock_ += clock.delta;
  if (!begun_) {
    if (clock_ + kSlack < delay) return false;
    begun_ = true;
    // What is left of this frame counts, unless it is only the rounding of the steps.
    clock_ = clock_ - delay > kSlack ? clock_ - delay : 0.0;
    float d = track.begin();
    duration_ = d > 0 ? d : 0;
  }
  bool backwards = mode == Loop::PingPong && leg_ % 2 == 1;
  if (clock_ + kSlack >= duration_) {
    track.write_end(!backwards);
    ++leg_;
    if (legs >= 0 && leg_ >= legs) return true;
    if (legs < 0) leg_ %= 2;  // only the direction matters without an end
    // The time past the leg's end carries into the next one, but never a whole leg.
    double over = clock_ - duration_;
    clock_ = over > 0 && over < duration_ ? over : 0.0;
    return false;
  }
  float u = static_cast<float>(clock_ / duration_);
  if (backwards) u = 1.0f - u;
  track.write(u, ease(curve, u));
  return false;
}

}  // namespace stage
