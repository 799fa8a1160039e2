/*
 * Turns each renderer that has something to draw into a DrawItem carrying its sort keys, then
 * sorts the lot. Items hold raw pointers to live components, so a list must not outlive them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace stage {

std::vector<DrawItem> draw_list(World& world) {
  Camera* cam = Camera::main(world);
  Vec3 eye = cam ? cam->object()->position() : Vec3{};
  Vec3 forward = cam ? cam->forward() : Vec3{0, 0, 1};
  std::vector<DrawItem> items;
  auto collect = [&](Object* o) {
    if (!o->active_in_hierarchy()) return;
    Mat4 m = o->world_matrix();
    // Depth along the view direction, not straight-line distance: from an eye at z -10 looking
    // along +z, an object at z 5 gets 15 whatever its x and y.
    float distance = dot(m.translation() - eye, forward);
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
        if (s->sprite) items.push_back({s, nullptr, m, s->order, distance});
      } else if (auto* t = dynamic_cast<const TextMesh*>(c.get())) {
        if (t->renderer_enabled && !t->text.empty())
          items.push_back({nullptr, t, m, t->order, distance});
      }
    }
  };
  world.scene().for_each(collect);
  world.persistent().for_each(collect);
  // Stable, so items equal in both keys stay in the order collected.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;
  });
  return items;
}

}  // namespace stage
