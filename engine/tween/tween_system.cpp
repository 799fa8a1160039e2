#include "engine/tween/tween_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/table_tween.h"

namespace stage {

void TweenSystem::advance(World& world) {
  advance_table(world);
  advance_fluent(world);
}

void TweenSystem::advance_table(World& world) {
  const ClassInfoBase* info = &class_info_of<TableTween>();
  std::vector<TableTween*> list;
  std::vector<Object*> stack;
  auto collect = [&](Scene& s) {
    for (auto it = s.roots().rbegin(); it != s.roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (!o->active_self()) continue;  // an inactive object's tweens wait
      for (auto& c : o->components())
        if (&c->info() == info) list.push_back(static_cast<TableTween*>(c.get()));
      for (int i = o->child_count() - 1; i >= 0; --i) stack.push_back(o->child(i));
    }
  };
  collect(world.scene());
  collect(world.persistent());
  // Destruction waits for the end of the frame, so these pointers hold for the whole phase.
  for (TableTween* t : list) t->step(world);
}

void TweenSystem::advance_fluent(World& world) {
  size_t count = fluent_.size();  // tweens started during the phase wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<FluentTween> t = fluent_[i];
    if (!t->running) continue;
    if (!t->track->alive()) {
      t->running = false;
      continue;
    }
    if (!t->playback.advance(world.clock(), *t->track)) continue;
    t->running = false;
    if (!t->on_complete) continue;
    try {
      t->on_complete();
    } catch (const std::exception& e) {
      log_error(std::string("exception in a tween's completion call: ") + e.what());
    } catch (...) {
      log_error("exception in a tween's completion call");
    }
  }
  fluent_.erase(std::remove_if(fluent_.begin(), fluent_.end(),
                               [](const std::shared_ptr<FluentTween>& t) { return !t->running; }),
                fluent_.end());
}

tween::Tween TweenSystem::add(std::unique_ptr<TweenTrack> track, Ease curve, uint64_t frame) {
  auto t = std::make_shared<FluentTween>();
  t->track = std::move(track);
  t->playback.curve = curve;
  t->playback.made_in_frame = frame;
  fluent_.push_back(t);
  return tween::Tween(t);
}

}  // namespace stage
