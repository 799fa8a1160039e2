#pragma once
// Layout rules every station's level and tutorial scene keeps, checked on the scene's first
// frame:
// - a coin reward is pressable wherever it lands: at every stand x of every customer, a tap on
//   the coin reaches the coin's collider first;
// - every object the station pulses is authored at local scale 1, save the station's named
//   exceptions (objects whose own rules give them another scale);
// - no text and no collider (a button, an item to press or drag) lies in the top tenth of the
//   stage, where the advert banner shows.
// A station's scene test fills SceneRules from its own values and calls layout_faults; an empty
// answer means the scene keeps every rule, otherwise each line names one fault.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stage::testing {
class Harness;
}

namespace layout_test {

struct CoinSpots {
  std::string prefab = "Coin_Prefab";     // the coin template the level copies
  std::string holder = "Coin_Container";  // where copies are placed
  std::vector<std::string> sprites;       // every sprite a coin can show
  float stand_min = 0, stand_max = 0;     // the customers' stand x range
  float customer_y = 0;                   // the customers' local y in their holder
  std::vector<float> coin_dy;             // per customer: the coin's y below or above it
};

struct SceneRules {
  int scene = -1;                    // build index
  std::string scene_json;            // or a scene given as text (the helper's own tests)
  std::optional<CoinSpots> coins;    // none for a scene whose coins the child never taps
  std::vector<std::string> pulsing;  // every object the station may pulse, found by name
  std::map<std::string, float> pulse_scale_exceptions;  // name -> its authored scale
  std::vector<std::string> banner_exceptions;           // named objects allowed in the banner strip
};

std::vector<std::string> layout_faults(const SceneRules& rules);

// The banner rule alone, for any scene as it stands now (menus, the selection after its
// buttons have flown in): texts and colliders below the strip.
std::vector<std::string> banner_faults(stage::testing::Harness& h,
                                       const std::vector<std::string>& exceptions = {});

}  // namespace layout_test
