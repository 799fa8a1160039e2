#pragma once
// One textured quad as the renderer is asked to draw it: everything that decides its pixels.
// Two equal commands over the same picture below draw the same pixels, which is what lets a
// frame reuse what an earlier frame drew.
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/render/mask_regions.h"

namespace stage::sdl {

struct DrawCommand {
  SDL_Texture* texture = nullptr;
  uint64_t texture_id = 0;  // changes whenever the texture's pixels are made again
  SDL_FPoint corners[4]{};  // viewport pixels: bottom left, bottom right, top right, top left
  SDL_Color color{255, 255, 255, 255};
  // A masked quad is drawn once clipped to each of `clips` (viewport pixels), which come from
  // the frame's masks: a mask that moves changes the command.
  MaskInteraction mask = MaskInteraction::None;
  std::vector<SDL_Rect> clips;

  bool operator==(const DrawCommand& o) const {
    if (texture != o.texture || texture_id != o.texture_id || color.r != o.color.r ||
        color.g != o.color.g || color.b != o.color.b || color.a != o.color.a || mask != o.mask ||
        clips.size() != o.clips.size())
      return false;
    for (int i = 0; i < 4; ++i)
      if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
    for (size_t i = 0; i < clips.size(); ++i)
      if (clips[i].x != o.clips[i].x || clips[i].y != o.clips[i].y || clips[i].w != o.clips[i].w ||
          clips[i].h != o.clips[i].h)
        return false;
    return true;
  }
  bool operator!=(const DrawCommand& o) const { return !(*this == o); }
};

}  // namespace stage::sdl
