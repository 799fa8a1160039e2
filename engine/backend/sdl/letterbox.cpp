#include "engine/backend/sdl/letterbox.h"

#include <cstdint>

namespace stage::sdl {

Viewport letterbox(int output_w, int output_h) {
  if (output_w <= 0 || output_h <= 0) return {};
  Viewport v;
  // Integer cross-multiplication keeps exact 16:9 windows bar-free.
  if (int64_t{output_w} * kStageAspectH >= int64_t{output_h} * kStageAspectW) {
    v.h = output_h;
    v.w = static_cast<int>(int64_t{output_h} * kStageAspectW / kStageAspectH);
  } else {
    v.w = output_w;
    v.h = static_cast<int>(int64_t{output_w} * kStageAspectH / kStageAspectW);
  }
  v.x = (output_w - v.w) / 2;
  v.y = (output_h - v.h) / 2;
  return v;
}

Vec2 output_to_stage(const Viewport& v, float x, float y, bool* inside) {
  Vec2 s{x - static_cast<float>(v.x), static_cast<float>(v.y + v.h) - y};
  // Judged in output pixels: row v.y is the stage's top row, row v.y + h is below it.
  if (inside)
    *inside = x >= static_cast<float>(v.x) && x < static_cast<float>(v.x + v.w) &&
              y >= static_cast<float>(v.y) && y < static_cast<float>(v.y + v.h);
  return s;
}

}  // namespace stage::sdl
