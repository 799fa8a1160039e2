#pragma once
// Draws one sprite from the catalogue with a colour (alpha counts) and a sorting order.
#include <optional>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/data/catalogues.h"
#include "engine/render/bounds.h"
#include "engine/render/mask_regions.h"

namespace stage {

class SpriteRenderer : public Component {
 public:
  static void describe(ClassInfo<SpriteRenderer>& c);

  SpriteRef sprite = nullptr;
  Color color;
  int order = 0;  // sorting order: higher draws later, on top
  // Drawn only inside or only outside the scene's sprite masks; by default masks do not act.
  MaskInteraction mask = MaskInteraction::None;
  // Drawn with its colours faded toward grey (alpha kept), as a control that takes no presses.
  bool greyed = false;

  // The axis-aligned world box around the sprite's rectangle (size and pivot) under the full
  // world transform. None while the object is inactive in the hierarchy; a switched-off
  // renderer keeps its bounds. Without a sprite the box is the object's position alone.
  std::optional<Bounds> bounds() const;
  // Bounds hit test: false when there are no bounds.
  bool contains_strict(const Vec3& p) const;

  // The sprite's name ("4" for "burger/4"); empty without a sprite.
  const std::string& sprite_name() const;
};

// The rectangle's corners in object space for a sprite (size and pivot), z 0.
void sprite_corners(const Sprite& s, Vec3 out[4]);
// The axis-aligned box of points transformed by m.
Bounds transformed_box(const Mat4& m, const Vec3* points, int count);

}  // namespace stage
