/*
 * Builds an orthographic view from the main camera and maps world points to viewport pixels with
 * it.
 */
#include "engine/backend/sdl/stage_view.h"

#include "engine/core/object.h"
#include "engine/input/camera.h"

namespace stage::sdl {

StageView StageView::of(World& world, int w, int h) {
  StageView v;
  v.width = static_cast<float>(w);
  v.height = static_cast<float>(h);
  if (Camera* cam = Camera::main(world)) {
    v.eye = cam->object()->position();
    v.to_view = cam->object()->rotation().inverse();
    v.half_h = cam->size;
  }
  v.half_w = h > 0 ? v.half_h * v.width / v.height : v.half_h;
  return v;
}

SDL_FPoint StageView::project(const Vec3& world) const {
  Vec3 p = to_view.rotate(world - eye);
  if (half_h == 0 || half_w == 0) return {width / 2, height / 2};
  // Flips y, as pixels count downwards: with half_h 3.6 and height 720, p.y 3.6 gives row 0 and
  // p.y -3.6 gives 720.
  return {(p.x / half_w + 1) * 0.5f * width, (1 - p.y / half_h) * 0.5f * height};
}

}  // namespace stage::sdl
