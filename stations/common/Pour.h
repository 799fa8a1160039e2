#pragma once
// An item dropped on its drop-zone indicator pours: it moves to its pour spot and tilts, plays
// its particle and sound, straightens and goes back to rest. The station awaits the pour and
// then offers the next thing (a machine button, the line's next item) in the same frame.
#include "engine/stage.h"

namespace station {

struct PourValues {
  const char* item;      // the poured object, looked up by name at each use
  const char* particle;  // played and stopped with the sound
  const char* sound;
  stage::Vec2 pour_spot;  // scene x and y; z is kept
  float tilt;             // world z rotation in degrees while pouring
  stage::Vec2 rest_spot;
  float start_wait;         // from the drop until it pours
  float pour_time;          // how long particle and sound play
  float straighten_wait;    // after the pour stops, before it turns back (0: at once)
  float back_wait;          // after it starts to turn back, before it moves to rest
  float tween_time = 1.0f;  // every move and turn, ease-out exponential
  int pouring_order = -1;   // sorting order while it pours; -1 keeps the pick's
  int straight_order = -1;  // sorting order once it turns back; -1 keeps it
};

// The pour pose: move to the pour spot and tilt, both started now.
void pour_pose(const PourValues& v);

// The pour after the pose; ends in the frame the item starts back to its rest spot. A wait of
// zero stays in the same frame. The values must outlive the routine (a station's static table).
stage::Routine pour(const PourValues& v);

}  // namespace station
