#pragma once
// How the main camera maps world points onto the stage viewport: orthographic, looking along
// the camera's forward axis, so a sprite turned about x or y comes out foreshortened.
#include <SDL2/SDL_rect.h>

#include "engine/core/math.h"

namespace stage {
class World;
}

namespace stage::sdl {

struct StageView {
  Vec3 eye{0, 0, -10};
  Quat to_view;  // world to camera rotation
  float half_w = 6.4f, half_h = 3.6f;
  float width = 1280, height = 720;  // viewport pixels

  // The main camera's view over a viewport of w x h pixels; without a camera, one at z -10
  // with half height 3.6, as the scenes set it.
  static StageView of(World& world, int w, int h);

  // Viewport pixels, origin top left (what SDL draws in).
  SDL_FPoint project(const Vec3& world) const;
  float pixels_per_unit() const { return half_h > 0 ? height / (2 * half_h) : 1; }
};

}  // namespace stage::sdl
