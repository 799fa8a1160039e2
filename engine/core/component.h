#pragma once
// Components and behaviours. The engine calls a behaviour by role:
// awake (creation), on_enable, start, update (per-frame check), on_pick / on_drag / on_release
// (pointer on its object's collider), on_disable, on_destroy.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/core/refs.h"
#include "engine/routine/routine.h"

namespace stage {

class Object;
struct ClassInfoBase;
template <class T>
const ClassInfoBase& class_info_of();

class Component {
 public:
  Component();
  virtual ~Component();
  // Components come from pools by size (see place_pool.h): those of one class lie side by side.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* p, std::size_t size);
  static void operator delete(void* p, std::size_t size, std::align_val_t align);
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object* object() const { return object_; }
  const ClassInfoBase& info() const { return *info_; }
  const std::string& class_name() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool destroy_pending() const { return destroy_pending_; }
  bool started() const { return started_; }
  // Enabled, on an active object, and not being destroyed.
  bool is_active_and_enabled() const;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void on_pick() {}
  virtual void on_drag() {}
  virtual void on_release() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  // Starts a routine owned by this component: its first step runs now, inside the caller.
  void start_routine(Routine routine, const char* label = "routine");
  // Ends every routine of this component.
  void stop_routines();
  // Calls one of this component's methods by name after a delay of game time.
  void invoke(const std::string& method, float seconds);

 private:
  friend class Object;
  friend class World;
  friend class Scene;
  Object* object_ = nullptr;
  const ClassInfoBase* info_ = nullptr;
  bool enabled_ = true;
  bool awake_done_ = false;
  bool enable_called_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool destroy_pending_ = false;
  uint64_t routine_generation_ = 0;  // bumped to end every routine of this component
  LifeToken token_;
  friend class ComponentHandle;
};

// Game behaviours derive from this; it only names the role.
class Behaviour : public Component {};

}  // namespace stage
