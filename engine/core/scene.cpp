/*
 * Owns the root objects and answers lookups by name or by path. Changes to the root list are
 * followed by tree_changed(), while the name index is kept through index() and unindex(). A lookup
 * by name takes its candidates from that index, which has no scene order, and so compares their
 * places in the tree; a lookup by path walks down from the roots instead.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/tree_version.h"

namespace stage {

Scene::~Scene() {
  tree_changed();
  roots_.clear();
}

void set_scene_recursive(Object* o, Scene* s);

Object* Scene::add_root(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  set_scene_recursive(raw, this);
  roots_.push_back(std::move(object));
  tree_changed();
  return raw;
}

std::unique_ptr<Object> Scene::take_root(Object* object) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object. Its scene pointer and
  // index entries are not touched here.
  auto out = std::move(*it);
  roots_.erase(it);
  tree_changed();
  return out;
}

int Scene::root_index(const Object* o) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == o) return static_cast<int>(i);
  return -1;
}

void Scene::index(Object* o) {
  by_name_[o->name_hash()].push_back(o);
}

// Finds the list by the object's current hash, so a rename must call this before the hash changes,
// or the old pointer stays behind.
void Scene::unindex(Object* o) {
  auto it = by_name_.find(o->name_hash());
  if (it == by_name_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
  if (list.empty()) by_name_.erase(it);
}

namespace {

// Child indices from the root: comparing them orders objects as a depth-first walk meets them.
std::vector<int> scene_path(const Object* o) {
  std::vector<int> path;
  for (; o; o = o->parent()) path.push_back(o->sibling_index());
  return {path.rbegin(), path.rend()};
}

}  // namespace

Object* Scene::find(const std::string& name) const {
  auto it = by_name_.find(std::hash<std::string>{}(name));
  if (it == by_name_.end()) return nullptr;
  Object* best = nullptr;
  std::vector<int> best_path;
  for (Object* o : it->second) {
    // Different names can share a hash, so the name itself is compared too.
    if (o->name() != name || !o->active_in_hierarchy()) continue;
    if (!best) {
      best = o;
      continue;
    }
    // Paths are built from the second match on, so a single match costs no walk. Paths compare as
    // lists: {0} comes before {0, 2}, and that before {1}.
    if (best_path.empty()) best_path = scene_path(best);
    std::vector<int> path = scene_path(o);
    if (path < best_path) {
      best = o;
      best_path = std::move(path);
    }
  }
  return best;
}

// For "A/B" the first round picks root A and sets start to 2, the second asks A for child B and
// ends. There is no backtracking: if the first of two roots named A lacks B, the result is null.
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
