#pragma once
// One seedable generator for the whole game, so tests are repeatable.
#include <cstdint>
#include <random>

namespace stage {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t s) { engine_.seed(s); }
  // Half-open: a included, b excluded; returns a when the range is empty.
  int range(int a, int b);
  // Between the two bounds, whichever is given first.
  float range(float a, float b);
  float value();  // [0, 1]

 private:
  std::mt19937_64 engine_;
};

}  // namespace stage
