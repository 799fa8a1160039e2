#include "engine/tween/tween_system.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/table_tween.h"

namespace stage {

void TweenSystem::advance(World& world) {
  advance_table(world);
  advance_fluent(world);
}

TweenSystem::TweenSystem()
    : table_([](const Component& c) { return &c.info() == &class_info_of<TableTween>(); }) {}

void TweenSystem::advance_table(World& world) {
  // An inactive object's tweens wait: the walk skips it. Which tweens step is settled at the
  // start of the phase, and destruction waits for the end of the frame, so these pointers hold
  // for the whole phase even when a completion call changes the tree.
  std::vector<Component*> list = table_.lend(world.scene(), world.persistent());
  visit_loading_ahead(list, TableTween::kStepBytes,
                      [&world](Component* t) { static_cast<TableTween*>(t)->step(world); });
  table_.give_back(std::move(list));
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
