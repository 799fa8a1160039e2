/*
 * Applies one pose row to a dragged item at both ends of a hold. The pick shows the drop zone,
 * drop tests positions against it, and either a successful drop or the release hides it again. A
 * default zone has no object, so showing it does nothing and no position ever hits it.
 */
#include "stations/common/HeldItem.h"

#include "stations/common/ItemState.h"
#include "stations/common/StationLevel.h"

namespace held {

void DropZone::show(bool on) const {
  if (!object) return;
  if (by_renderer)
    item::set_renderer(object, on);
  else
    object->set_active(on);
}

bool DropZone::hit(const stage::Vec3& p) const {
  return item::hits(object, p);
}

bool Item::is(const stage::Object* held) const {
  return by_holder ? item::only_item_of(name, held) : held && held->name() == name;
}

void set_orders(stage::Object* item, const Pose& pose, const Orders& orders) {
  if (pose.stack) {
    pose.stack(item, orders.self);
    return;
  }
  item::set_sorting_order(item, orders.self);
  // The child count test lets a row give three orders for an item that has fewer children; the
  // spare ones are ignored.
  for (int i = 0; i < 3; ++i)
    if (orders.children[i] >= 0 && i < item->child_count())
      item::set_sorting_order(item->child(i), orders.children[i]);
}

void pick(StationLevel& level, stage::Object* item, const Pose& pose, const DropZone& zone) {
  if (pose.pulse != Pulse::Unchanged) level.Scalebuttoneffectdestroy(item);
  set_orders(item, pose, pose.held);
  zone.show(true);
}

void rest(StationLevel& level, stage::Object* item, const Pose& pose, const DropZone& zone) {
  if (pose.pulse == Pulse::OffWhileHeld) level.Scalebuttoneffect(item);
  if (pose.pulse == Pulse::Off) level.Scalebuttoneffectdestroy(item);
  set_orders(item, pose, pose.rest);
  zone.show(false);
}

bool drop(StationLevel& level, stage::Object* item, const DropZone& zone, const stage::Vec3& p,
          bool with_collider, const std::function<void()>& dropped) {
  // The test has to come before the hide, because a zone switched by its object loses its bounds
  // once hidden.
  if (!zone.hit(p)) return false;
  level.dragdestroy(item, with_collider);
  zone.show(false);
  if (dropped) dropped();
  return true;
}

Pose bowl_pose(const std::array<int, 4>& rest_orders) {
  return {.held = {15, {17, 16, 16}},
          .rest = {rest_orders[0], {rest_orders[1], rest_orders[2], rest_orders[3]}},
          .pulse = Pulse::Unchanged};
}

}  // namespace held
