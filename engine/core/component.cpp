/*
 * Gives components pooled storage, a life token and an enabled switch, and passes routines and
 * delayed calls on to the current world. The constructor makes the token, handles take it from the
 * component, and the destructor drops it. Both toggling enabled and destruction raise the tree
 * version, so lists cached from a walk are made again.
 */
#include "engine/core/component.h"

#include "engine/core/class_registry.h"
#include "engine/core/object.h"
#include "engine/core/place_pool.h"
#include "engine/core/tree_version.h"
#include "engine/core/world.h"

namespace stage {

ComponentHandle::ComponentHandle(Component* c) : ptr_(c) {
  if (c) token_ = c->token_;
}

void* Component::operator new(std::size_t size) {
  return take_sized_place(size, alignof(std::max_align_t));
}

void* Component::operator new(std::size_t size, std::align_val_t align) {
  return take_sized_place(size, static_cast<std::size_t>(align));
}

void Component::operator delete(void* p, std::size_t size) {
  give_sized_place(p, size, alignof(std::max_align_t));
}

void Component::operator delete(void* p, std::size_t size, std::align_val_t align) {
  give_sized_place(p, size, static_cast<std::size_t>(align));
}

Component::Component() : token_(std::make_shared<char>(0)) {}

Component::~Component() {
  tree_changed();
  token_.reset();
}

const std::string& Component::class_name() const {
  return info_->name;
}

bool Component::is_active_and_enabled() const {
  return enabled_ && object_ && object_->active_in_hierarchy();
}

void Component::set_enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  tree_changed();
  World* w = World::current_or_null();
  // The flag is already stored, so a component that is not awake yet, or sits on an inactive
  // object, keeps the choice without a callback.
  if (!w || !object_ || !object_->active_in_hierarchy() || !awake_done_) return;
  if (enabled) {
    w->component_added(this);
  } else if (enable_called_) {
    // Cleared before the callback, so disabling again from inside on_disable does not run it
    // twice.
    enable_called_ = false;
    w->guarded(*this, "on_disable", [this] { on_disable(); });
  }
}

void Component::start_routine(Routine routine, const char* label) {
  World::current().start_routine(this, std::move(routine), label);
}

void Component::stop_routines() {
  World::current().stop_routines(this);
}

void Component::invoke(const std::string& method, float seconds) {
  World::current().invoke(this, method, seconds);
}

}  // namespace stage
