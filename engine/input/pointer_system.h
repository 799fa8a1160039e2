#pragma once
// Pointer calls, phase 3 of the frame. The primary pointer going down casts the main camera's
// ray; the nearest collider hit picks its object, and every behaviour there whose class has
// pointer calls gets on_pick, in the order they were added. On each later frame while the
// pointer is held those same instances get on_drag, and on_release when it goes up (wherever
// it is). A component added after the pick hears nothing; one removed, or whose object died or
// went inactive, hears nothing more (destruction takes effect at the end of the frame).
#include <vector>

#include "engine/core/refs.h"

namespace stage {

class World;

class PointerSystem {
 public:
  void dispatch(World& world);

  bool holding() const { return holding_; }
  // The object picked by the current hold; empty when nothing is held or it is gone.
  Object* held_object() const { return held_object_.get(); }

 private:
  void pick(World& world);
  void release(World& world);
  template <class F>
  void each_held(World& world, const char* method, F call);

  bool holding_ = false;
  ObjectRef held_object_;
  std::vector<ComponentHandle> held_;
};

}  // namespace stage
