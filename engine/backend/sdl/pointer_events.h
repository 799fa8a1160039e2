#pragma once
// Mouse and touch events of SDL as the engine's raw pointer events, in stage pixels (origin at
// the bottom left of the letterboxed stage). Touches that SDL also reports as mouse events
// are taken once, as touches.
#include <SDL2/SDL_events.h>

#include <map>
#include <optional>

#include "engine/backend/sdl/letterbox.h"
#include "engine/input/input.h"

namespace stage::sdl {

struct PointerEvent {
  enum class Kind { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, FingerCancel };
  Kind kind = Kind::MouseMove;
  int finger = 0;
  Vec2 position;  // stage pixels
};

// Hands the event to the input's queue (it takes effect at the next frame's input phase).
void apply(Input& input, const PointerEvent& e);

class PointerEvents {
 public:
  // `window` is the window size in SDL's coordinates (points), `output` the drawing size in
  // pixels; they differ on high-DPI screens.
  void set_geometry(Vec2 window, Vec2 output, const Viewport& stage);

  std::optional<PointerEvent> translate(const SDL_Event& e);

 private:
  Vec2 from_window(float x, float y) const;
  int finger_number(SDL_FingerID id, bool lifting);

  Vec2 window_{1280, 720};
  Vec2 output_{1280, 720};
  Viewport stage_{0, 0, 1280, 720};
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace stage::sdl
