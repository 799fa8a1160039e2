#pragma once
// This frame's pointer and touches, delivered by the back end in the input phase.
#include <vector>

#include "engine/core/math.h"

namespace stage {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // screen pixels, origin bottom left
};

class Input {
 public:
  // The primary pointer: mouse button 0, also driven by the first finger.
  Vec2 pointer_position;
  bool pointer_went_down = false;  // this frame
  bool pointer_held = false;
  bool pointer_went_up = false;  // this frame
  std::vector<Touch> touches;
  bool multi_touch = true;
  bool cursor_visible = true;
  Vec2 screen_size{1280, 720};
};

}  // namespace stage
