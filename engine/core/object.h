#pragma once
// A scene object: name, tag, active flag, parent and ordered children, transform and components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/refs.h"

namespace stage {

class Component;
class Scene;
struct ClassInfoBase;

class alignas(64) Object final {
 public:
  explicit Object(std::string name = "GameObject");
  ~Object();
  // Objects come from a pool of their own: see place_pool.h.
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* p, std::size_t size, std::align_val_t align);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n);
  // Lookups by name compare this first: most names differ in their hash.
  size_t name_hash() const { return name_hash_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool active);

  // Hierarchy. Children are owned by their parent; root objects by their scene.
  Object* parent() const { return parent_; }
  void set_parent(Object* parent, bool keep_world = true);
  int child_count() const { return static_cast<int>(children_.size()); }
  Object* child(int index) const;
  // Direct children, inactive included; the first in child order. Many children are looked
  // up through an index by name hash, made again after the children or their names change.
  Object* find_child(const std::string& name) const;
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int sibling_index() const;
  Scene* scene() const { return scene_; }

  // Transform: local values are stored; world values are computed through the parents.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(const Vec3& p) { local_position_ = p; }
  Vec3 local_euler() const { return local_euler_; }
  void set_local_euler(const Vec3& e) { local_euler_ = e; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(const Vec3& s) { local_scale_ = s; }
  Quat local_rotation() const { return Quat::from_euler(local_euler_); }

  Vec3 position() const;
  void set_position(const Vec3& p);
  Vec3 euler() const;  // world rotation; at the root it reads back exactly what was set
  void set_euler(const Vec3& e);
  Quat rotation() const;
  Vec3 lossy_scale() const;
  Mat4 local_matrix() const;
  Mat4 world_matrix() const;
  Vec3 world_to_local(const Vec3& world_point) const;  // in the parent's space

  // Components.
  template <class T>
  T* add();
  Component* add(const ClassInfoBase& info);
  template <class T>
  T* get() const;
  template <class T>
  std::vector<T*> get_all() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ObjectRef ref() { return ObjectRef(this); }
  bool destroy_pending() const { return destroy_pending_; }
  bool survives_loads() const { return survives_; }

 private:
  friend class Scene;
  friend class World;
  friend class ObjectRef;
  friend void set_scene_recursive(Object*, Scene*);
  friend void adopt_child(Object&, std::unique_ptr<Object>);

  Component* attach(std::unique_ptr<Component> c);
  void propagate_activation(bool now_active);
  void children_changed() { child_index_stale_ = true; }

  // Open addressing over the children by name hash, half full at most, filled in child order so
  // that a probe meets namesakes in child order. A slot holds a tag of the hash and the child's
  // place: small slots keep a large index in cache, and a probe reaches a child only when its
  // tag matches.
  struct ChildSlot {
    uint32_t tag = 0;
    uint32_t place = 0;  // index in children_ plus one; 0: empty
  };
  static uint32_t slot_tag(size_t hash);
  void index_children() const;

  // What the frame's phases read of every object (activity, parent, transform) fills the first
  // cache line, what a lookup by name reads the second.
  Object* parent_ = nullptr;
  size_t name_hash_ = 0;
  Vec3 local_position_{};
  Vec3 local_euler_{};
  Vec3 local_scale_{1, 1, 1};
  bool active_ = true;
  bool destroy_pending_ = false;
  bool survives_ = false;
  mutable bool child_index_stale_ = true;
  alignas(64) std::string name_;
  std::vector<std::unique_ptr<Object>> children_;
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;
  mutable std::vector<ChildSlot> child_index_;  // made on the first lookup among many
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken token_;
};

}  // namespace stage

#include "engine/core/component.h"

namespace stage {

template <class T>
T* Object::add() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(add(class_info_of<T>()));
}

template <class T>
T* Object::get() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::get_all() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

}  // namespace stage
