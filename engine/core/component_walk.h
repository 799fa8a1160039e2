#pragma once
// The components a depth-first walk of the running scenes meets (the scene, then the survivors;
// inactive objects and everything under them skipped), in walk order, for those a filter keeps.
// The list is made again only after the tree has changed (see tree_version.h), so a phase that
// runs over it every frame does not walk the whole tree every frame.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefetch.h"

namespace stage {

class Component;
class Scene;

class ComponentWalk {
 public:
  using Filter = bool (*)(const Component&);
  explicit ComponentWalk(Filter keep) : keep_(keep) {}

  // What a walk of the two scenes would give now. Valid until the tree next changes.
  const std::vector<Component*>& get(const Scene& scene, const Scene& survivors);
  // The same list, handed over to a phase that may change the tree while it runs over it, and
  // given back when the phase is over: neither copies it. A get while it is lent walks again.
  std::vector<Component*> lend(const Scene& scene, const Scene& survivors);
  void give_back(std::vector<Component*> list);

 private:
  void walk(const Scene& s);

  Filter keep_;
  uint64_t version_ = 0;       // of the tree the list was made from; 0: none
  uint64_t lent_version_ = 0;  // of the tree the list lent out was made from
  const Scene* scenes_[2] = {nullptr, nullptr};
  std::vector<Component*> list_;
};

// Calls visit(c) for each component of a phase's list in order. The components and their
// objects are reached through pointers, so their loads start a few steps ahead (the first
// `bytes` of each component, then its object once the component's own line has had time to
// arrive), and the waits for memory overlap.
template <class Visit>
void visit_loading_ahead(const std::vector<Component*>& list, size_t bytes, Visit visit) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kPrefetchAhead < n) prefetch_span(list[i + kPrefetchAhead], bytes);
    if (i + kPrefetchAhead / 2 < n) prefetch(list[i + kPrefetchAhead / 2]->object());
    visit(list[i]);
  }
}

}  // namespace stage
