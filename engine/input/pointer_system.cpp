#include "engine/input/pointer_system.h"

#include "engine/core/class_registry.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/box_collider.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/input/physics.h"

namespace stage {

namespace {

// Destruction waits for the end of the frame, so a component on its way out still hears
// this frame's call; once gone, or while its object is inactive, it hears nothing.
bool reachable(const Component* c) {
  return c && c->object()->active_in_hierarchy();
}

}  // namespace

template <class F>
void PointerSystem::each_held(World& world, const char* method, F call) {
  // Handles, not pointers: an earlier call may remove a later receiver.
  for (auto& h : held_) {
    Component* c = h.get();
    if (!reachable(c)) continue;
    world.guarded(*c, method, [&] { call(*c); });
  }
}

void PointerSystem::pick(World& world) {
  holding_ = true;
  held_.clear();
  held_object_ = ObjectRef();
  Camera* cam = Camera::main();
  if (!cam) return;
  auto hit = physics::raycast(cam->screen_ray(world.input().pointer_position));
  if (!hit) return;
  Object* o = hit->collider->object();
  held_object_ = ObjectRef(o);
  for (auto& c : o->components())
    if (c->info().has_pointer_calls && c->is_active_and_enabled())
      held_.push_back(ComponentHandle(c.get()));
  each_held(world, "on_pick", [](Component& c) { c.on_pick(); });
}

void PointerSystem::release(World& world) {
  each_held(world, "on_release", [](Component& c) { c.on_release(); });
  holding_ = false;
  held_.clear();
  held_object_ = ObjectRef();
}

void PointerSystem::dispatch(World& world) {
  const Input& in = world.input();
  if (in.pointer_went_down) {
    if (holding_) release(world);  // an up we never saw
    pick(world);
    if (!in.pointer_held) release(world);  // down and up within one frame
    return;
  }
  if (!holding_) return;
  if (in.pointer_held) {
    each_held(world, "on_drag", [](Component& c) { c.on_drag(); });
  } else {
    release(world);
  }
}

}  // namespace stage
