#pragma once
// The layout rules a station scene keeps, checked on a scene's first frame; each answer line
// names one fault, an empty answer means none:
// - a coin reward is pressable wherever it lands (every stand x, every customer's offset);
// - every object the station pulses is authored at local scale 1;
// - no text and no collider reaches into the top tenth of the stage (the advert banner);
// - every drop target has bounds.
#include <string>
#include <vector>

namespace desert_test {

struct LayoutRules {
  int scene = -1;
  bool coins = true;                 // the child taps this scene's coins
  std::vector<std::string> pulsing;  // found by name
  std::vector<std::string> targets;  // drop targets, found by name
};

std::vector<std::string> layout_faults(const LayoutRules& rules);

}  // namespace desert_test
