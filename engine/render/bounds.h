#pragma once
// An axis-aligned box in world space.
#include "engine/core/math.h"

namespace stage {

struct Bounds {
  Vec3 min;
  Vec3 max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // min < p < max in x and in y; a point on an edge is outside, z is not tested.
  bool contains_strict(const Vec3& p) const {
    return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y;
  }
};

}  // namespace stage
