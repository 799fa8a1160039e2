#pragma once
// This frame's pointer and touches. The back end (or the test harness) queues raw events at any
// time; the input phase of the next frame (phase 1) ages last frame's state and applies them, so
// every later phase of one frame sees the same input.
//
// Screen positions are pixels with the origin at the bottom left, y up, over `screen_size`.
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
  bool pointer_went_up = false;  // this frame (a cancelled first finger counts as going up)
  // Fingers on the screen this frame; ended and cancelled ones stay listed for one frame.
  std::vector<Touch> touches;
  // One switch for the whole game (it survives scene loads). Off: only the first finger counts;
  // a finger that lands while another is down is ignored until it lifts.
  bool multi_touch = true;
  bool cursor_visible = true;
  Vec2 screen_size{1280, 720};

  // Raw events from the back end; they take effect at the next input phase.
  void mouse_down(Vec2 position);
  void mouse_move(Vec2 position);
  void mouse_up(Vec2 position);
  void finger_down(int finger_id, Vec2 position);
  void finger_move(int finger_id, Vec2 position);
  void finger_up(int finger_id, Vec2 position);
  void finger_cancel(int finger_id);

  // Phase 1: began/moved touches become stationary, ended/cancelled ones go, the went-down and
  // went-up flags clear; then the queued events apply in the order they came.
  void begin_frame();

  const Touch* touch(int finger_id) const;  // nullptr when that finger is not listed
  int touch_count() const { return static_cast<int>(touches.size()); }

 private:
  enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, FingerCancel };
  struct Event {
    Kind kind;
    int finger_id;
    Vec2 position;
  };
  void apply(const Event& e);
  Touch* find_touch(int finger_id);
  void primary_down(Vec2 p);
  void primary_up(Vec2 p);

  std::vector<Event> queue_;
  std::vector<int> ignored_fingers_;  // landed while multi-touch was off and another was down
  int primary_finger_ = -1;           // the finger that drives the primary pointer, -1: none
  bool mouse_held_ = false;
};

}  // namespace stage
