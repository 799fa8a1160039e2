#pragma once
// Advances the fluent tweens (table tweens are components and advance in scene order).

namespace stage {

class World;

class TweenSystem {
 public:
  void advance(World& world);
};

}  // namespace stage
