#pragma once
// What a frame draws, in drawing order: sorting order, then farther from the camera first, then
// scene order (the running scene, then the objects kept across loads). Sprites and text alike.
#include <vector>

#include "engine/core/math.h"

namespace stage {

class World;
class SpriteRenderer;
class TextMesh;

struct DrawItem {
  const SpriteRenderer* sprite = nullptr;  // exactly one of these two is set
  const TextMesh* text = nullptr;
  Mat4 transform;  // the object's full world transform
  int order = 0;
  float distance = 0;  // in front of the main camera (world z when there is none)
};

// Switched-on renderers with something to draw (a sprite, a non-empty text) on active objects.
std::vector<DrawItem> draw_list(World& world);

}  // namespace stage
