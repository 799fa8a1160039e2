#include "engine/core/scene.h"

#include <algorithm>

namespace stage {

Scene::~Scene() {
  roots_.clear();
}

void set_scene_recursive(Object* o, Scene* s);

Object* Scene::add_root(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  set_scene_recursive(raw, this);
  roots_.push_back(std::move(object));
  return raw;
}

std::unique_ptr<Object> Scene::take_root(Object* object) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  return out;
}

int Scene::root_index(const Object* o) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == o) return static_cast<int>(i);
  return -1;
}

namespace {
Object* find_active(Object* o, const std::string& name, size_t hash) {
  if (!o->active_self()) return nullptr;
  if (o->name_hash() == hash && o->name() == name) return o;
  for (const auto& c : o->children())
    if (Object* f = find_active(c.get(), name, hash)) return f;
  return nullptr;
}
}  // namespace

Object* Scene::find(const std::string& name) const {
  size_t hash = std::hash<std::string>{}(name);
  for (const auto& r : roots_)
    if (Object* f = find_active(r.get(), name, hash)) return f;
  return nullptr;
}

Object* Scene::find_path(const std::string& path) const {
  size_t start = 0;
  Object* current = nullptr;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    Object* next = nullptr;
    if (!current) {
      for (const auto& r : roots_)
        if (r->name() == part) {
          next = r.get();
          break;
        }
    } else {
      next = current->find_child(part);
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return current;
}

}  // namespace stage
