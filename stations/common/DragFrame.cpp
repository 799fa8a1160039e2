/*
 * Keeps a held item under the pointer at the spot where it was grabbed. The pick must come first:
 * it stores the offset that every drag step adds and the position that the release restores before
 * rest_item runs.
 */
#include "stations/common/DragFrame.h"

#include "stations/common/ItemState.h"

using stage::Object;
using stage::Vec3;

void DragFrame::start() {
  stage::world().input().multi_touch = false;
}

Vec3 DragFrame::pointer_point() const {
  auto& input = stage::world().input();
  stage::Camera* cam = stage::Camera::main();
  // Without a camera the pick's offset becomes zero and dragging leaves the item where it is.
  if (!cam) return object()->position();
  return cam->screen_to_world(input.pointer_position, screenPoint.z);
}

void DragFrame::on_pick() {
  offset = object()->position() - pointer_point();
  stage::world().input().cursor_visible = true;
  pos = object()->position();
  ActionDownEvent.raise();
  item::play("Pick_Sound");
  ready_item();
}

void DragFrame::on_drag() {
  Vec3 p = pointer_point() + offset;
  object()->set_position(p);
  ActionMoveEvent.raise();
  drop_tests(p);
}

void DragFrame::on_release() {
  stage::world().input().cursor_visible = true;
  ActionUpEvent.raise();
  item::play("Leave_Sound");
  object()->set_position(pos);
  rest_item();
}
