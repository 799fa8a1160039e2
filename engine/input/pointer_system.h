#pragma once
// Pointer calls: pick, drag and release to the behaviours of the picked collider's object.

namespace stage {

class World;

class PointerSystem {
 public:
  void dispatch(World& world);
};

}  // namespace stage
