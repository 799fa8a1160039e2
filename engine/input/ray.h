#pragma once
// A ray in world space and what it hit.
#include <limits>

#include "engine/core/math.h"

namespace stage {

class BoxCollider;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  BoxCollider* collider = nullptr;  // valid for the current frame only
  float distance = 0;               // along the ray from its origin
  Vec3 point;
};

}  // namespace stage
