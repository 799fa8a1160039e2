#pragma once
// The ice-land station's numbers: the order cycle's table and the rows of its two drink lines.
#include "stations/common/Pour.h"
#include "stations/common/StationValues.h"

namespace iceland {

const station::StationValues& values();

// One drink line, cup to finished drink. Both lines run the same steps; these rows are all
// that tells them apart.
struct DrinkLine {
  const char* cup;  // child 0 the cup fill, child 1 shown and hidden with the cup
  station::PourValues jar;
  station::PourValues second;  // the water glass or the milk
  stage::Vec2 second_scale;    // the second item's scale after its pour
  float second_settle_wait;    // after it starts back, before the machine button is offered
  int second_rest_order;       // its sorting order then (-1 keeps the pour's)
  int second_child_order;      // its child 0's (-1 has none to set)
  const char* machine_button;
  const char* machine_sound;
  const char* lever;
  const char* coffee_particle;
  const char* coffee_sound;
  const char* drink;
  float lever_settle_wait;  // after the lever turns back, before the drink shows (0: at once)
  bool fill_stays_opaque;   // line 1 leaves the fill opaque at zero height; line 2 fades it
};

const DrinkLine& line1();
const DrinkLine& line2();

}  // namespace iceland
