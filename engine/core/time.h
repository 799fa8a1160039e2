#pragma once
// Game time (scaled) and a real-time clock. The headless back end steps both by a fixed delta.
#include <cstdint>

namespace stage {

struct Clock {
  double time = 0;       // game time in seconds
  double realtime = 0;   // unscaled seconds since start
  float delta = 0;       // game time of the current frame
  float real_delta = 0;  // real time of the current frame
  float time_scale = 1;
  uint64_t frame = 0;  // number of the current frame, from 1
};

// Times compare with a small tolerance so that waits summed from fixed steps end exactly.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace stage
