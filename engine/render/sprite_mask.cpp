/*
 * Turns each acting mask into a world box. active_masks visits both object sets and relies on
 * bounds() to drop masks that are off, inactive or without a sprite.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace stage {

void SpriteMask::describe(ClassInfo<SpriteMask>& c) {
  c.field("sprite", &SpriteMask::sprite);
}

STAGE_REGISTER(SpriteMask)

std::optional<Bounds> SpriteMask::bounds() const {
  if (!sprite || !enabled() || !object() || !object()->active_in_hierarchy()) return std::nullopt;
  Vec3 corners[4];
  sprite_corners(*sprite, corners);
  // The box is axis-aligned, so a rotated mask acts as the upright box around its turned corners.
  return transformed_box(object()->world_matrix(), corners, 4);
}

std::vector<Bounds> active_masks(World& world) {
  std::vector<Bounds> out;
  auto collect = [&](Object* o) {
    for (SpriteMask* m : o->get_all<SpriteMask>())
      if (auto b = m->bounds()) out.push_back(*b);
  };
  world.scene().for_each(collect);
  world.persistent().for_each(collect);
  return out;
}

}  // namespace stage
