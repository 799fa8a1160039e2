#include "engine/input/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/data/catalogues.h"
#include "engine/render/sprite_renderer.h"

namespace stage {

void FieldCodec<BoxSize>::parse(const nlohmann::json& j, LoadContext& ctx, BoxSize& out) {
  Vec3 v;
  if (!parse_vec3(j, v)) return ctx.error("expected [width, height] or [width, height, depth]");
  out = v;
}

void BoxCollider::describe(ClassInfo<BoxCollider>& c) {
  c.field("center", &BoxCollider::center);
  c.field("size", &BoxCollider::size);
}

STAGE_REGISTER(BoxCollider)

void BoxCollider::awake() {
  if (!size.given) fit_to_sprite();
}

void BoxCollider::fit_to_sprite() {
  float depth = size.z;
  Vec3 fitted{1, 1, depth};
  if (auto* r = object()->get<SpriteRenderer>(); r && r->sprite) {
    const Sprite& s = *r->sprite;
    fitted = {s.size.x, s.size.y, depth};
    // Over the drawn rectangle, wherever the sprite's pivot puts it.
    center = {(0.5f - s.pivot.x) * s.size.x, (0.5f - s.pivot.y) * s.size.y, center.z};
  }
  size = fitted;
}

namespace {

Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Solves [c0 c1 c2] x = v by Cramer's rule; false when the columns are (nearly) dependent.
float& axis(Vec3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
float axis(const Vec3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

bool solve(const Vec3 c[3], const Vec3& v, Vec3& x) {
  float det = dot(c[0], cross(c[1], c[2]));
  if (std::fabs(det) < 1e-12f) return false;
  x = {dot(v, cross(c[1], c[2])) / det, dot(c[0], cross(v, c[2])) / det,
       dot(c[0], cross(c[1], v)) / det};
  return true;
}

}  // namespace

bool BoxCollider::raycast(const Ray& ray, float max_distance, RaycastHit& hit) const {
  if (!(max_distance > 0)) return false;
  Mat4 m = object()->world_matrix();
  Vec3 axes[3] = {{m.m[0], m.m[1], m.m[2]}, {m.m[4], m.m[5], m.m[6]}, {m.m[8], m.m[9], m.m[10]}};
  Vec3 half = {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
  // A zero scale flattens the box to no thickness along that axis; keep the solve defined by
  // standing a unit axis in for it. Flat in two axes or more, the box has no face to hit.
  int flat = -1;
  for (int i = 0; i < 3; ++i) {
    if (axes[i].length() > 1e-6f) continue;
    if (flat >= 0) return false;
    flat = i;
  }
  if (flat >= 0) {
    Vec3 n = cross(axes[(flat + 1) % 3], axes[(flat + 2) % 3]);
    float len = n.length();
    if (len < 1e-12f) return false;
    axes[flat] = n / len;
    axis(half, flat) = 0;
  }
  Vec3 origin, dir;
  if (!solve(axes, ray.origin - m.translation(), origin) || !solve(axes, ray.direction, dir))
    return false;
  // Slabs in object space; the ray's parameter is the same in both spaces.
  float t_in = 0, t_out = max_distance;
  for (int i = 0; i < 3; ++i) {
    float o = axis(origin, i), d = axis(dir, i);
    float lo = axis(center, i) - axis(half, i), hi = axis(center, i) + axis(half, i);
    if (d == 0) {
      // Alongside a face; a box flat in this axis is seen edge-on and has nothing to hit.
      if (o < lo || o > hi || lo == hi) return false;
      continue;
    }
    float a = (lo - o) / d, b = (hi - o) / d;
    if (a > b) std::swap(a, b);
    t_in = std::max(t_in, a);
    t_out = std::min(t_out, b);
    if (t_in > t_out) return false;
  }
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = t_in;
  hit.point = ray.at(t_in);
  return true;
}

}  // namespace stage
