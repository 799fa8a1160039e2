/*
 * Works out where a sprite lies in the world: sprite_corners builds its rectangle around the
 * pivot, and transformed_box fits an upright box around the moved corners. The hit test uses that
 * box, so a rotated sprite also counts points just beyond its own edges.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/object.h"

namespace stage {

void SpriteRenderer::describe(ClassInfo<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite);
  c.field("color", &SpriteRenderer::color);
  c.field("order", &SpriteRenderer::order);
  c.field("mask", &SpriteRenderer::mask);
}

STAGE_REGISTER(SpriteRenderer)

void sprite_corners(const Sprite& s, Vec3 out[4]) {
  // The pivot is a fraction of the size and lands on the origin: width 2 gives -1..1 for pivot
  // 0.5, and 0..2 for pivot 0.
  float x0 = -s.pivot.x * s.size.x, x1 = (1 - s.pivot.x) * s.size.x;
  float y0 = -s.pivot.y * s.size.y, y1 = (1 - s.pivot.y) * s.size.y;
  out[0] = {x0, y0, 0};
  out[1] = {x1, y0, 0};
  out[2] = {x1, y1, 0};
  out[3] = {x0, y1, 0};
}

Bounds transformed_box(const Mat4& m, const Vec3* points, int count) {
  // Starting from the first point keeps the origin out of the box; count must therefore be at
  // least 1.
  Vec3 first = m.point(points[0]);
  Bounds b{first, first};
  for (int i = 1; i < count; ++i) {
    Vec3 p = m.point(points[i]);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

std::optional<Bounds> SpriteRenderer::bounds() const {
  if (!object() || !object()->active_in_hierarchy()) return std::nullopt;
  Mat4 m = object()->world_matrix();
  if (!sprite) {
    Vec3 p = m.translation();
    return Bounds{p, p};
  }
  Vec3 corners[4];
  sprite_corners(*sprite, corners);
  return transformed_box(m, corners, 4);
}

bool SpriteRenderer::contains_strict(const Vec3& p) const {
  auto b = bounds();
  return b && b->contains_strict(p);
}

const std::string& SpriteRenderer::sprite_name() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return sprite ? sprite->name : none;
}

}  // namespace stage
