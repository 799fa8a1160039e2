/*
 * Converts SDL mouse and touch events to stage pixels and passes them to the engine's input.
 * translate maps a position to output pixels and then through the letterbox, using the geometry
 * last given to set_geometry, so that must be refreshed whenever the window or stage changes.
 * Positions on the bars are passed on, with coordinates outside the stage. The only state built up
 * from events is the table of finger numbers.
 */
#include "engine/backend/sdl/pointer_events.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace stage::sdl {

void apply(Input& input, const PointerEvent& e) {
  using K = PointerEvent::Kind;
  switch (e.kind) {
    case K::MouseDown:
      input.mouse_down(e.position);
      break;
    case K::MouseMove:
      input.mouse_move(e.position);
      break;
    case K::MouseUp:
      input.mouse_up(e.position);
      break;
    case K::FingerDown:
      input.finger_down(e.finger, e.position);
      break;
    case K::FingerMove:
      input.finger_move(e.finger, e.position);
      break;
    case K::FingerUp:
      input.finger_up(e.finger, e.position);
      break;
    case K::FingerCancel:
      input.finger_cancel(e.finger);
      break;
  }
}

void PointerEvents::set_geometry(Vec2 window, Vec2 output, const Viewport& stage) {
  window_ = window;
  output_ = output;
  stage_ = stage;
}

// With a 1280 x 720 window and a 2560 x 1440 output filled by the stage, (640, 180) becomes output
// pixel (1280, 360) and stage pixel (1280, 1080). A window size of zero falls back to a factor of
// 1 instead of dividing by it.
Vec2 PointerEvents::from_window(float x, float y) const {
  const float sx = window_.x > 0 ? output_.x / window_.x : 1;
  const float sy = window_.y > 0 ? output_.y / window_.y : 1;
  return output_to_stage(stage_, x * sx, y * sy);
}

// Gives SDL's arbitrary finger id a small number that stays the same until the finger lifts. If
// fingers 0 and 1 are down and 0 lifts, the next new finger becomes 0 while the other stays 1. An
// id not seen before gets a number whatever its event.
int PointerEvents::finger_number(SDL_FingerID id, bool lifting) {
  auto it = fingers_.find(id);
  int n = 0;
  if (it != fingers_.end()) {
    n = it->second;
  } else {
    // The lowest number no finger on the screen uses, so the first finger is 0 again.
    auto taken = [&](int k) {
      return std::any_of(fingers_.begin(), fingers_.end(),
                         [k](const auto& f) { return f.second == k; });
    };
    while (taken(n)) ++n;
    fingers_[id] = n;
  }
  // Erased only after n is read, so the lifting event still carries the finger's number.
  if (lifting) fingers_.erase(id);
  return n;
}

std::optional<PointerEvent> PointerEvents::translate(const SDL_Event& e) {
  using K = PointerEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL_TOUCH_MOUSEID marks mouse events SDL made from a touch; the finger events already
      // cover those.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      return PointerEvent{
          e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp, 0,
          from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      return PointerEvent{
          K::MouseMove, 0,
          from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vec2 p = output_to_stage(stage_, e.tfinger.x * output_.x, e.tfinger.y * output_.y);
      const K kind = e.type == SDL_FINGERDOWN ? K::FingerDown
                     : e.type == SDL_FINGERUP ? K::FingerUp
                                              : K::FingerMove;
      return PointerEvent{kind, finger_number(e.tfinger.fingerId, kind == K::FingerUp), p};
    }
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace stage::sdl
