/*
 * Finds what a ray hits by testing colliders one by one. raycast_all gathers a Candidate per hit
 * from the running scene, then from the kept objects, sorts by distance, reorders ties and strips
 * the sort keys. raycast takes the front of that list, so the two agree on which hit wins.
 */
#include "engine/input/physics.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"

namespace stage::physics {

namespace {

constexpr float kTieDistance = 1e-4f;

struct Candidate {
  RaycastHit hit;
  int order;
  int scene_index;
};

}  // namespace

std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance) {
  std::vector<Candidate> found;
  // Written as a negation so that a NaN limit also hits nothing.
  if (!(max_distance > 0)) return {};
  World& w = World::current();
  int index = 0;
  auto test = [&](Object* o) {
    ++index;
    if (!o->active_in_hierarchy()) return;
    for (auto* c : o->get_all<BoxCollider>()) {
      RaycastHit hit;
      if (!c->enabled() || !c->raycast(ray, max_distance, hit)) continue;
      auto* r = o->get<SpriteRenderer>();
      found.push_back({hit, r ? r->order : 0, index});
    }
  };
  w.scene().for_each(test);
  w.persistent().for_each(test);
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    return a.hit.distance < b.hit.distance;
  });
  // A tie group is measured from its first hit, because a tolerance inside the comparator would
  // not give a consistent order. Distances 1, 1.00008 and 1.00016 form the groups {1, 1.00008} and
  // {1.00016}.
  for (size_t start = 0; start < found.size();) {
    size_t end = start + 1;
    while (end < found.size() &&
           found[end].hit.distance - found[start].hit.distance <= kTieDistance)
      ++end;
    std::stable_sort(found.begin() + start, found.begin() + end,
                     [](const Candidate& a, const Candidate& b) {
                       if (a.order != b.order) return a.order > b.order;
                       return a.scene_index > b.scene_index;
                     });
    start = end;
  }
  std::vector<RaycastHit> out;
  out.reserve(found.size());
  for (auto& c : found) out.push_back(c.hit);
  return out;
}

std::optional<RaycastHit> raycast(const Ray& ray, float max_distance) {
  auto all = raycast_all(ray, max_distance);
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace stage::physics
