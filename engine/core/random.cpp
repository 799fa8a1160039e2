/*
 * Shapes 64-bit draws into bounded numbers, one draw each; an empty integer range draws nothing.
 */
#include "engine/core/random.h"

namespace stage {

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Widened first, as b - a can overflow int: -2000000000 to 2000000000 spans 4000000000.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(engine_() % span));
}

float Random::value() {
  return static_cast<float>(static_cast<double>(engine_() >> 11) /
                            static_cast<double>((1ull << 53) - 1));
}

float Random::range(float a, float b) {
  float lo = a < b ? a : b, hi = a < b ? b : a;
  return lo + (hi - lo) * value();
}

}  // namespace stage
