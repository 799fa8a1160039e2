#pragma once
// One scene: its root objects in scene order.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace stage {

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }

  Object* add_root(std::unique_ptr<Object> object);
  std::unique_ptr<Object> take_root(Object* object);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  int root_index(const Object* o) const;

  // Active objects only, first match in scene order.
  Object* find(const std::string& name) const;
  // The scene's objects by name hash, kept by the objects themselves as they join, leave or
  // are renamed, so a lookup by name does not walk the whole scene.
  void index(Object* o);
  void unindex(Object* o);
  // Any object, by a path of names from the root ("Plates_Container/Plate1").
  Object* find_path(const std::string& path) const;

  // Every object, depth first in scene order, inactive ones included.
  template <class F>
  void for_each(F&& f) const {
    for (const auto& r : roots_) visit(r.get(), f);
  }

 private:
  template <class F>
  static void visit(Object* o, F& f) {
    f(o);
    for (int i = 0; i < o->child_count(); ++i) visit(o->child(i), f);
  }
  std::string name_;
  int build_index_;
  std::unordered_map<size_t, std::vector<Object*>> by_name_;  // outlives roots_ on destruction
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace stage
