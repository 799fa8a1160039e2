/*
 * Picks up, puts down and drop-tests the item held on a two-scoop station. Both ready_item and
 * rest_item go through for_each_pose, so an item is put down by the same rows it was picked up
 * with. The drop tests run in a fixed order, and a pour or a serving ends them early.
 */
#include "stations/common/TwoScoopDrag.h"

#include "stations/common/IceCream.h"
#include "stations/common/StationLevel.h"

using stage::Object;
using stage::Vec3;

namespace {

constexpr held::Pose kSpoon{.held = {20}, .rest = {15}, .pulse = held::Pulse::Unchanged};
constexpr held::Pose kIceGlass{.held = {17, {20, 18, 19}}, .rest = {5, {8, 6, 7}}};

}  // namespace

int TwoScoopDrag::ice_glass() const {
  for (int h = 0; h < 2; ++h)
    if (ice::held_glass(h, object())) return h;
  return -1;
}

template <class Each>
void TwoScoopDrag::for_each_pose(Each each) const {
  // These tests are separate, not a chain: an item that matches several rows is handed on once for
  // each, and one that matches none is neither posed nor rested.
  const Object* o = object();
  if (o->name() == held::kBowl)
    each(held::bowl_pose(juice().rest_orders), held::DropZone{juice_zone()});
  if (ice::is_spoon(o)) each(kSpoon, held::DropZone{});
  for (int h = 0; h < 2; ++h)
    if (ice::held_glass(h, o)) each(kIceGlass, held::DropZone{});
  for (const held::Item& row : own_items())
    if (row.is(o)) each(row.pose, held::DropZone{});
}

void TwoScoopDrag::ready_item() {
  StationLevel* lv = station();
  if (!lv) return;
  for_each_pose([&](const held::Pose& pose, const held::DropZone& zone) {
    held::pick(*lv, object(), pose, zone);
  });
}

void TwoScoopDrag::rest_item() {
  StationLevel* lv = station();
  if (!lv) return;
  for_each_pose([&](const held::Pose& pose, const held::DropZone& zone) {
    held::rest(*lv, object(), pose, zone);
  });
}

void TwoScoopDrag::drop_tests(const Vec3& p) {
  StationLevel* lv = station();
  if (!lv) return;
  Object* o = object();
  if (ice::is_spoon(o)) {
    ice::scoop(*this, o, p);
    for (int h = 0; h < 2; ++h) ice::fill(h, o, p);
  }
  // A drop that ends the hold or serves the item is the last test of the step.
  if (o->name() == held::kBowl &&
      held::drop(*lv, o, held::DropZone{juice_zone()}, p, false, [this] { pour(); }))
    return;
  // The discard tests below are reached only when nothing was poured or served at this position,
  // so a glass just served is not thrown away too.
  if (serve(p)) return;
  for (int h = 0; h < 2; ++h) ice::discard(h, o, p);
  if (ice::is_spoon(o)) ice::empty_spoon(o, p);
}

void TwoScoopDrag::back() {
  ice::hide_highlight(0);
}
void TwoScoopDrag::back1() {
  ice::hide_highlight(1);
}
void TwoScoopDrag::back2() {
  ice::hide_highlight(2);
}
void TwoScoopDrag::back3() {
  ice::hide_highlight(3);
}
