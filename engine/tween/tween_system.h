#pragma once
// The tween phase of the frame: table tweens (components) in scene order, the scene first and
// then the persistent one, then the fluent tweens in the order they were started. Completion
// calls run inside the phase; tweens started by them first advance in the next frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component_walk.h"
#include "engine/tween/ease.h"
#include "engine/tween/fluent_tween.h"

namespace stage {

class World;

class TweenSystem {
 public:
  TweenSystem();
  void advance(World& world);

  // Used by the fluent tween calls.
  tween::Tween add(std::unique_ptr<TweenTrack> track, Ease curve, uint64_t frame);
  int fluent_count() const { return static_cast<int>(fluent_.size()); }

 private:
  void advance_table(World& world);
  void advance_fluent(World& world);

  std::vector<std::shared_ptr<FluentTween>> fluent_;
  ComponentWalk table_;  // the table tweens of active objects, in scene order
};

}  // namespace stage
