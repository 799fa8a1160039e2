#pragma once
// A jump: the object travels to its end point along the ease while it makes a number of
// parabolic hops of the given height (up the y axis), landing at the end point.
#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/tween/playback.h"

namespace stage {

class JumpTrack : public TweenTrack {
 public:
  // local: the end point and the hops are in the parent's space.
  JumpTrack(ObjectRef target, Vec3 end, float power, int jumps, float time, bool local);

  bool alive() const override { return static_cast<bool>(target_); }
  float begin() override;
  void write(float u, float s) override;
  void write_end(bool at_target) override;

 private:
  void put(const Vec3& p) const;

  ObjectRef target_;
  Vec3 start_{};
  Vec3 end_{};
  float power_;
  int jumps_;
  float time_;
  bool local_;
};

}  // namespace stage
