#pragma once
// Layout rules every station's level and tutorial scene keeps, checked on the scene's first
// frame:
// - a coin reward is pressable wherever it lands: at every stand x of every customer, a tap on
//   the coin reaches the coin's collider first;
// - every object the station pulses is authored at local scale 1, save the station's named
//   exceptions (objects whose own rules give them another scale);
// - no text and no collider (a button, an item to press or drag) lies in the top tenth of the
//   stage, where the advert banner shows;
// - in a level's kitchen (KitchenSpots), for every customer, every stand x and every bubble
//   shape: an ordered item is drawn above everything else at its middle; no button, and no drop
//   zone while its item is held, has its middle under a bubble unless it is drawn above it; no
//   face has its middle under anything but its own customer; no eye (the face sprite's layers)
//   lies under its bubble or under anything but its own customer; the bubble's own picture is
//   drawn above the resting supplies and, with the rules' coins, above a coin landed anywhere;
//   every button and item to drag takes presses all over its picture and is big enough for a
//   finger; and a button switched off as the kitchen opens is drawn greyed, on its idle picture.
// A station's scene test fills SceneRules from its own values and calls layout_faults; an empty
// answer means the scene keeps every rule, otherwise each line names one fault.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

// Where customers stand and what the child must see and take around them.
struct KitchenSpots {
  float stand_min = 0, stand_max = 0;                  // the customers' stand x range
  std::vector<std::pair<float, float>> bubble_offset;  // per customer: the bubble's local place
  std::string templates = "Order_Container";           // the bubble templates, one per shape
  // Items the level makes draggable at some moment of play, taken as the kitchen opens; then
  // `prepare` plays the kitchen until its machines have made their supplies, and whatever the
  // level made draggable by then is taken too, with every button switched on.
  std::vector<std::string> draggable;
  std::function<void(stage::testing::Harness&)> prepare;
  struct DropZone {
    std::string zone;  // the drop zone's object
    std::string held;  // the item whose hold shows it; empty: always shown
  };
  std::vector<DropZone> drop_zones;
  float min_size = 0.6f;  // a finger's width, in world units
  // The picture a machine button shows while its machine runs. A button switched off as the
  // scene starts must not show it: it starts on its idle picture, greyed.
  std::string running_picture = "burger/ready";
};

struct SceneRules {
  int scene = -1;                    // build index
  std::string scene_json;            // or a scene given as text (the helper's own tests)
  std::optional<CoinSpots> coins;    // none for a scene whose coins the child never taps
  std::vector<std::string> pulsing;  // every object the station may pulse, found by name
  std::map<std::string, float> pulse_scale_exceptions;  // name -> its authored scale
  std::vector<std::string> banner_exceptions;           // named objects allowed in the banner strip
  std::optional<KitchenSpots> kitchen;                  // a level scene's customers and kitchen
};

std::vector<std::string> layout_faults(const SceneRules& rules);

// The kitchen rules alone (layout_faults runs them when the rules have a kitchen); the coins,
// when given, only for what a bubble is drawn over.
std::vector<std::string> kitchen_faults(const SceneRules& rules);

// The banner rule alone, for any scene as it stands now (menus, the selection after its
// buttons have flown in): texts and colliders below the strip.
std::vector<std::string> banner_faults(stage::testing::Harness& h,
                                       const std::vector<std::string>& exceptions = {});

}  // namespace layout_test
