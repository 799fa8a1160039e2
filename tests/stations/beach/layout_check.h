#pragma once
// Layout rules checked on a scene's first frames: every coin landing spot (each customer's coin
// offset at stand x across the whole stand range) answers a press with the coin; every object
// named as pulsing is authored at local scale 1; no text and no collider reaches into the top
// tenth of the stage, where the advert banner shows. Each line of the answer names one fault.
#include <string>
#include <vector>

namespace beach_test {

struct LayoutRules {
  int scene = -1;
  float stand_min = 0, stand_max = 0;
  float customer_y = -0.4f;
  std::vector<float> coin_dy;  // empty: a scene whose coins the child never taps
  std::vector<std::string> coin_sprites;
  std::vector<std::string> pulsing;
};

std::vector<std::string> layout_faults(const LayoutRules& rules);

}  // namespace beach_test
