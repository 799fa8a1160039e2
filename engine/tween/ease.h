#pragma once
// Easing curves: pure functions from a leg's time fraction t in [0, 1] to its progress.
// Every curve starts at exactly 0 and ends at exactly 1; elastic and back overshoot between.

#include <cstdint>

namespace stage {

enum class Ease : uint8_t { Linear, OutExpo, OutElastic, OutSine, OutBounce, OutBack };

// The curve's progress at t; t outside [0, 1] is clamped.
float ease(Ease curve, float t);

}  // namespace stage
