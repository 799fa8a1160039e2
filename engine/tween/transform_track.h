#pragma once
// A tween of one transform channel towards per-axis targets; axes not named keep their value.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/tween/playback.h"

namespace stage {

enum class Channel : uint8_t { Position, LocalPosition, Rotation, LocalRotation, Scale };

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
  // The three below reach the object without checking it again: whoever advances the track
  // has just seen it alive (a tween system asks alive(); a component's own tween lives on it),
  // and objects outlive the frame they are destroyed in.
  float begin() override;
  void write(float u, float s) override;
  void write_end(bool at_target) override;

 private:
  Vec3 read(const Object& o) const;
  void put(Object& o, const Vec3& v) const;
  bool named(int axis) const { return (axes_ >> axis) & 1; }
  // The named axes of v replaced by f(axis index).
  template <class F>
  Vec3 with_axes(Vec3 v, F f) const;

  // Packed: a running tween reads all of this every frame.
  ObjectRef target_;
  Object* object_ = nullptr;  // the target's address, read once it is known to be alive
  Vec3 start_{};
  Vec3 path_end_{};  // for rotations the start plus the shortest turn, else the target
  Vec3 to_{};        // the targets of the named axes
  float time_ = 1;
  float speed_ = 0;  // units or degrees per second; none at 0 or below
  Channel channel_ = Channel::Position;
  uint8_t axes_ = 0;  // bit i: axis i is named
};

}  // namespace stage
