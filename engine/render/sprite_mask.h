#pragma once
// An invisible rectangle, the size and pivot of its sprite under the object's transform, that
// hides or reveals the sprite renderers whose `mask` is "outside" or "inside". Every active
// mask of the scene (and of the objects kept across loads) acts on every such renderer.
#include <optional>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/data/catalogues.h"
#include "engine/render/bounds.h"

namespace stage {

class World;

class SpriteMask : public Component {
 public:
  static void describe(ClassInfo<SpriteMask>& c);

  SpriteRef sprite = nullptr;

  // None while the object is inactive, the component is off or there is no sprite.
  std::optional<Bounds> bounds() const;
};

// The world boxes of the masks that act in this frame.
std::vector<Bounds> active_masks(World& world);

}  // namespace stage
