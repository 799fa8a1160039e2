#pragma once
// One textured quad as the renderer is asked to draw it: everything that decides its pixels.
// Two equal commands over the same picture below draw the same pixels, which is what lets a
// frame reuse what an earlier frame drew.
#include <SDL2/SDL_render.h>

#include <cstdint>

namespace stage::sdl {

struct DrawCommand {
  SDL_Texture* texture = nullptr;
  uint64_t texture_id = 0;  // changes whenever the texture's pixels are made again
  SDL_FPoint corners[4]{};  // viewport pixels: bottom left, bottom right, top right, top left
  SDL_Color color{255, 255, 255, 255};

  bool operator==(const DrawCommand& o) const {
    if (texture != o.texture || texture_id != o.texture_id || color.r != o.color.r ||
        color.g != o.color.g || color.b != o.color.b || color.a != o.color.a)
      return false;
    for (int i = 0; i < 4; ++i)
      if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
    return true;
  }
  bool operator!=(const DrawCommand& o) const { return !(*this == o); }
};

}  // namespace stage::sdl
