/*
 * Queues raw events and replays them in begin_frame, which first ages the previous frame's touches
 * and flags. apply then updates the touch list and a single primary pointer, driven by either the
 * mouse or one finger at a time. Whichever takes the pointer first keeps it until it lifts.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace stage {

void Input::mouse_down(Vec2 p) {
  queue_.push_back({Kind::MouseDown, -1, p});
}
void Input::mouse_move(Vec2 p) {
  queue_.push_back({Kind::MouseMove, -1, p});
}
void Input::mouse_up(Vec2 p) {
  queue_.push_back({Kind::MouseUp, -1, p});
}
void Input::finger_down(int id, Vec2 p) {
  queue_.push_back({Kind::FingerDown, id, p});
}
void Input::finger_move(int id, Vec2 p) {
  queue_.push_back({Kind::FingerMove, id, p});
}
void Input::finger_up(int id, Vec2 p) {
  queue_.push_back({Kind::FingerUp, id, p});
}
void Input::finger_cancel(int id) {
  queue_.push_back({Kind::FingerCancel, id, {}});
}

// Ageing must come before the events, or it would wipe what they set. A press and release queued
// together leave both flags true and pointer_held false for that frame.
void Input::begin_frame() {
  pointer_went_down = false;
  pointer_went_up = false;
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) {
                                 return t.phase == TouchPhase::Ended ||
                                        t.phase == TouchPhase::Cancelled;
                               }),
                touches.end());
  for (auto& t : touches) t.phase = TouchPhase::Stationary;
  auto events = std::move(queue_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  queue_.clear();
  for (const auto& e : events) apply(e);
}

const Touch* Input::touch(int finger_id) const {
  for (const auto& t : touches)
    if (t.finger_id == finger_id) return &t;
  return nullptr;
}

Touch* Input::find_touch(int finger_id) {
  for (auto& t : touches)
    if (t.finger_id == finger_id) return &t;
  return nullptr;
}

void Input::primary_down(Vec2 p) {
  pointer_went_down = true;
  pointer_held = true;
  pointer_position = p;
}

void Input::primary_up(Vec2 p) {
  pointer_went_up = true;
  pointer_held = false;
  pointer_position = p;
}

void Input::apply(const Event& e) {
  auto ignored = std::find(ignored_fingers_.begin(), ignored_fingers_.end(), e.finger_id);
  // Mouse events carry the id -1 and are not matched against ignored fingers.
  bool is_ignored = e.finger_id >= 0 && ignored != ignored_fingers_.end();
  switch (e.kind) {
    case Kind::MouseDown:
      if (pointer_held) return;  // a finger already drives the pointer
      mouse_held_ = true;
      primary_down(e.position);
      return;
    case Kind::MouseMove:
      if (primary_finger_ < 0) pointer_position = e.position;
      return;
    case Kind::MouseUp:
      // A press refused while a finger held the pointer left mouse_held_ false, so its release is
      // dropped too and cannot end the finger's hold.
      if (!mouse_held_) return;
      mouse_held_ = false;
      primary_up(e.position);
      return;
    case Kind::FingerDown: {
      // Dropping a repeated down keeps one entry per finger id, which the lookups by id rely on.
      if (is_ignored || find_touch(e.finger_id)) return;
      // Touches that ended this frame are still listed but do not count as down, so a finger may
      // land in the same frame another lifts, even with multi-touch off.
      bool other_down = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
      });
      if (!multi_touch && other_down) {
        ignored_fingers_.push_back(e.finger_id);
        return;
      }
      touches.push_back({e.finger_id, TouchPhase::Began, e.position});
      // While the pointer is held, a new finger is listed but does not drive it. It does not take
      // over later either: after the driver lifts, the pointer waits for a new press.
      if (!pointer_held) {
        primary_finger_ = e.finger_id;
        primary_down(e.position);
      }
      return;
    }
    case Kind::FingerMove: {
      Touch* t = is_ignored ? nullptr : find_touch(e.finger_id);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return;
      t->position = e.position;
      // A finger that lands and moves within one frame stays Began, so readers of the phase do not
      // miss the landing.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (e.finger_id == primary_finger_) pointer_position = e.position;
      return;
    }
    case Kind::FingerUp:
    case Kind::FingerCancel: {
      // Lifting ends the ignoring, so the finger's next landing is judged afresh.
      if (is_ignored) {
        ignored_fingers_.erase(ignored);
        return;
      }
      Touch* t = find_touch(e.finger_id);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return;
      bool cancelled = e.kind == Kind::FingerCancel;
      // A cancel event carries no position, so the touch and the pointer keep the last known one.
      if (!cancelled) t->position = e.position;
      t->phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
      if (e.finger_id == primary_finger_) {
        primary_finger_ = -1;
        primary_up(t->position);
      }
      return;
    }
  }
}

}  // namespace stage
