#pragma once
// A tween of one transform channel towards per-axis targets; axes not named keep their value.
#include <optional>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/tween/playback.h"

namespace stage {

enum class Channel { Position, LocalPosition, Rotation, LocalRotation, Scale };

struct AxisTargets {
  std::optional<float> x, y, z;
};

class TransformTrack : public TweenTrack {
 public:
  TransformTrack() = default;
  // With a speed (> 0) the time is the distance over the speed: units for positions and
  // scales, degrees for rotations.
  TransformTrack(ObjectRef target, Channel channel, AxisTargets to, float time,
                 std::optional<float> speed);

  bool alive() const override { return static_cast<bool>(target_); }
  float begin() override;
  void write(float u, float s) override;
  void write_end(bool at_target) override;

 private:
  Vec3 read(const Object& o) const;
  void put(Object& o, const Vec3& v) const;

  ObjectRef target_;
  Channel channel_ = Channel::Position;
  AxisTargets to_;
  float time_ = 1;
  std::optional<float> speed_;
  Vec3 start_{};
  Vec3 path_end_{};  // for rotations the start plus the shortest turn, else the target
};

}  // namespace stage
