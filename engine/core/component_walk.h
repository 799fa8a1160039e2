#pragma once
// The components a depth-first walk of the running scenes meets (the scene, then the survivors;
// inactive objects and everything under them skipped), in walk order, for those a filter keeps.
// The list is made again only after the tree has changed (see tree_version.h), so a phase that
// runs over it every frame does not walk the whole tree every frame.
#include <cstdint>
#include <vector>

namespace stage {

class Component;
class Scene;

class ComponentWalk {
 public:
  using Filter = bool (*)(const Component&);
  explicit ComponentWalk(Filter keep) : keep_(keep) {}

  // What a walk of the two scenes would give now. Valid until the tree next changes: a phase
  // that may change it takes a copy first.
  const std::vector<Component*>& get(const Scene& scene, const Scene& survivors);

 private:
  void walk(const Scene& s);

  Filter keep_;
  uint64_t version_ = 0;
  const Scene* scenes_[2] = {nullptr, nullptr};
  std::vector<Component*> list_;
};

}  // namespace stage
