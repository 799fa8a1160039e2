#pragma once
// The timing every tween shares: a delay, then legs of one duration, played once, restarting
// from the start values or going back and forth; the last step of each leg writes its exact end.
#include <cstdint>

#include "engine/tween/ease.h"

namespace stage {

struct Clock;

// Once is a single leg; Restart jumps back to the start values after each leg; PingPong plays
// every other leg backwards, the same curve mirrored in time.
enum class Loop : uint8_t { Once, Restart, PingPong };

// What a tween changes; the playback decides when.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Whether the tweened object still exists.
  virtual bool alive() const = 0;
  // Reads the start values once the delay is over; returns the time of one leg in seconds.
  virtual float begin() = 0;
  // Writes the shape at the leg's time fraction u (0 = start, 1 = target), eased to progress s.
  virtual void write(float u, float s) = 0;
  // Writes exactly the target (true) or the start values (false).
  virtual void write_end(bool at_target) = 0;
};

// Its fields are ordered to pack tightly: a running tween reads all of them every frame.
struct Playback {
  // A tween first advances in the frame after the one it was made in (or, when made between
  // frames, in the next frame), so its n-th step is the n-th frame after it was made.
  uint64_t made_in_frame = 0;
  float delay = 0;
  int legs = 1;  // negative: without end
  Ease curve = Ease::OutExpo;
  Loop mode = Loop::Once;

  // Advances by the clock's game time; true once the last leg has ended. At most one leg ends
  // per call, so a leg of no time in an endless loop takes one frame per leg and never spins.
  bool advance(const Clock& clock, TweenTrack& track);

  bool begun() const { return begun_; }

 private:
  bool begun_ = false;
  float duration_ = 0;
  int leg_ = 0;
  double clock_ = 0;  // time waited before the start, then time into the current leg
};

}  // namespace stage
