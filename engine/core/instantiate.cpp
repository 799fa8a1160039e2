// Copies: deep, with components, field values, children and active flags, made at the
// template's world transform without a parent. References inside the tree point into the copy.
#include "engine/core/class_registry.h"
#include "engine/core/world.h"

namespace stage {

namespace {

struct CopyJob {
  Component* copy;
  const Component* source;
};

std::unique_ptr<Object> clone(const Object& src, RefMap& map, std::vector<CopyJob>& jobs) {
  auto o = std::make_unique<Object>(src.name());
  o->set_tag(src.tag());
  o->set_active(src.active_self());
  o->set_local_position(src.local_position());
  o->set_local_euler(src.local_euler());
  o->set_local_scale(src.local_scale());
  map.objects[&src] = o.get();
  for (const auto& c : src.components()) {
    if (!c->info().copied || c->destroy_pending()) continue;
    Component* dst = o->add(c->info());  // the clone has no scene yet: nothing wakes
    dst->set_enabled(c->enabled());
    map.components[c.get()] = dst;
    jobs.push_back({dst, c.get()});
  }
  for (int i = 0; i < src.child_count(); ++i) adopt_child(*o, clone(*src.child(i), map, jobs));
  return o;
}

}  // namespace

void adopt_child(Object& parent, std::unique_ptr<Object> child);

Object* World::instantiate(const Object& original) {
  RefMap map;
  std::vector<CopyJob> jobs;
  auto copy = clone(original, map, jobs);
  copy->set_name(original.name() + "(copy)");
  copy->set_local_position(original.position());
  copy->set_local_euler(original.euler());
  copy->set_local_scale(original.lossy_scale());
  for (auto& job : jobs)
    for (const auto& f : job.source->info().fields) f.copy(*job.copy, *job.source, map);
  Object* raw = scene_->add_root(std::move(copy));
  activate_tree(raw);
  return raw;
}

}  // namespace stage
