#pragma once
// Rays against every enabled box collider on an active object of the running scene and of the
// objects kept across loads. Objects waiting for destruction are still hit until the frame ends.
#include <optional>
#include <vector>

#include "engine/input/ray.h"

namespace stage::physics {

// Nearest first. Hits within a hair of each other count as a tie: the one whose object's
// SpriteRenderer has the higher sorting order comes first (no renderer counts as 0), then the
// later object in scene order. A limit of 0 or less hits nothing.
std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance = kNoLimit);
std::optional<RaycastHit> raycast(const Ray& ray, float max_distance = kNoLimit);

}  // namespace stage::physics
