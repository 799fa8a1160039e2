#pragma once
// The juice machine of the stations that sell juice: the fruit bowl "Mango_Bowl" dropped on the
// machine's drop-zone indicator pours, then the machine button "Machine_Button" pulses and
// takes a press, which fills one glass into an empty "Glass_Container", pulsing and draggable.
// The level class owns one, passes it its station's values, and forwards its named methods:
// `mango_bowl_drag` to begin_pour (then starts `mango_wait`), `mango_wait` to pour, `juice_btn`
// to fill. Showing, testing and hiding the indicator is the drag component's part.
#include <array>

#include "engine/stage.h"
#include "stations/common/Pour.h"

class StationLevel;

namespace station {

// When the bowl can be picked again after a pour.
enum class BowlRearm {
  // Every frame, once a first glass was made, while no glass waits (a per-frame block).
  WhenNoGlassWaits,
  // When a juice glass is served (the serving rule calls glass_served).
  OnServe,
};

struct JuiceValues {
  PourValues pour;  // of "Mango_Bowl", with "Mango_Particle" and "Juice_Sound"
  // From the bowl's start back to rest until its resting orders and the button's pulse; 0 does
  // both in the same frame.
  float rest_wait = 0;
  std::array<int, 4> rest_orders;  // the bowl's sorting order, then its children 0, 1, 2
  float button_wait = 0.3f;        // from the button's pulse until it takes presses
  float press_wait = 0.2f;         // from the press until the machine fills
  float fill_time = 1.0f;
  stage::Vec3 glass_at;  // scene position of a new glass
  BowlRearm rearm;
};

class JuiceMachine {
 public:
  JuiceMachine(StationLevel& level, const JuiceValues& values) : level_(level), v_(values) {}

  // The bowl entered the indicator: the pour pose. False, and nothing moves, while a pour
  // still runs: a second drop then brings no second pour.
  bool begin_pour();
  stage::Routine pour();  // the pour, the bowl back at rest, the button ready
  stage::Routine fill();  // the press: fill, then one glass if the holder is empty
  // The per-frame block of stations whose bowl comes back while no glass waits.
  void rearm_check();
  // The serving rule of stations whose bowl comes back when its glass is served.
  void glass_served();

  bool pouring() const { return pouring_; }
  bool bowl_helper = false;  // a glass was made in this scene; never cleared

 private:
  void make_glass();
  void set_rest_orders();

  StationLevel& level_;
  const JuiceValues& v_;
  bool pouring_ = false;
  bool rested_ = false;  // the running pour has put the bowl's resting orders back
};

}  // namespace station
