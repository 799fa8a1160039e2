#include "engine/core/component_walk.h"

#include "engine/core/scene.h"
#include "engine/core/tree_version.h"

namespace stage {

const std::vector<Component*>& ComponentWalk::get(const Scene& scene, const Scene& survivors) {
  if (version_ == tree_version() && scenes_[0] == &scene && scenes_[1] == &survivors) return list_;
  list_.clear();
  walk(scene);
  walk(survivors);
  version_ = tree_version();
  scenes_[0] = &scene;
  scenes_[1] = &survivors;
  return list_;
}

std::vector<Component*> ComponentWalk::lend(const Scene& scene, const Scene& survivors) {
  get(scene, survivors);
  lent_version_ = version_;
  version_ = 0;  // asked again meanwhile, the walk makes a new list
  return std::move(list_);
}

void ComponentWalk::give_back(std::vector<Component*> list) {
  if (version_ != 0) return;  // asked meanwhile: the new list stands
  // Back with the tree it was made from: if that has changed, the next get makes it again.
  list_ = std::move(list);
  version_ = lent_version_;
}

void ComponentWalk::walk(const Scene& s) {
  std::vector<Object*> stack;
  for (auto it = s.roots().rbegin(); it != s.roots().rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->active_self()) continue;
    for (auto& c : o->components())
      if (keep_(*c)) list_.push_back(c.get());
    for (int i = o->child_count() - 1; i >= 0; --i) stack.push_back(o->child(i));
  }
}

}  // namespace stage
