/*
 * Interpolates one transform channel on the axes that were named. The constructor records the
 * targets and an axis mask, begin reads the start and works out the path, and the two writers
 * replace the named axes of the current value. The other axes are read afresh at each step, so
 * other code may change them meanwhile. begin has to run before write, which depends on the start
 * and path it stores.
 */
#include "engine/tween/transform_track.h"

#include "engine/core/object.h"

namespace stage {

namespace {

float axis(const Vec3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

bool is_rotation(Channel c) {
  return c == Channel::Rotation || c == Channel::LocalRotation;
}

}  // namespace

TransformTrack::TransformTrack(ObjectRef target, Channel channel, AxisTargets to, float time,
                               std::optional<float> speed)
    : target_(std::move(target)),
      object_(target_.get()),
      time_(time),
      speed_(speed.value_or(0.0f)),
      channel_(channel) {
  const std::optional<float>* named[3] = {&to.x, &to.y, &to.z};
  float* values[3] = {&to_.x, &to_.y, &to_.z};
  for (int i = 0; i < 3; ++i) {
    if (!*named[i]) continue;
    // Naming x and z gives 1 | 4 = 5; the y slot of to_ stays 0 and must not be read as a target.
    axes_ |= static_cast<uint8_t>(1 << i);
    *values[i] = **named[i];
  }
}

template <class F>
Vec3 TransformTrack::with_axes(Vec3 v, F f) const {
  if (named(0)) v.x = f(0);
  if (named(1)) v.y = f(1);
  if (named(2)) v.z = f(2);
  return v;
}

Vec3 TransformTrack::read(const Object& o) const {
  switch (channel_) {
    case Channel::Position:
      return o.position();
    case Channel::LocalPosition:
      return o.local_position();
    case Channel::Rotation:
      return o.euler();
    case Channel::LocalRotation:
      return o.local_euler();
    case Channel::Scale:
      return o.local_scale();
  }
  return {};
}

void TransformTrack::put(Object& o, const Vec3& v) const {
  switch (channel_) {
    case Channel::Position:
      o.set_position(v);
      break;
    case Channel::LocalPosition:
      o.set_local_position(v);
      break;
    case Channel::Rotation:
      o.set_euler(v);
      break;
    case Channel::LocalRotation:
      o.set_local_euler(v);
      break;
    case Channel::Scale:
      o.set_local_scale(v);
      break;
  }
}

float TransformTrack::begin() {
  if (!object_) return 0;
  start_ = read(*object_);
  if (is_rotation(channel_)) {
    // The shortest way round; the last step still writes the angle exactly as given.
    path_end_ = with_axes(start_, [&](int i) {
      // From 350 to 10 degrees the difference of -340 wraps to 20, so the path ends at 370 and
      // passes 360 instead of turning back.
      return axis(start_, i) + wrap_degrees(axis(to_, i) - axis(start_, i));
    });
  } else {
    path_end_ = with_axes(start_, [&](int i) { return axis(to_, i); });
  }
  // Unnamed axes equal the start and add no distance. Going 3 units in x and 4 in y at speed 2
  // takes 5 / 2 = 2.5 seconds; an object already at its target gets 0, and the leg ends in the
  // same step.
  if (speed_ > 0) return (path_end_ - start_).length() / speed_;
  return time_;
}

void TransformTrack::write(float, float s) {
  if (!object_) return;
  put(*object_, with_axes(read(*object_), [&](int i) {
    float a = axis(start_, i);
    return a + (axis(path_end_, i) - a) * s;
  }));
}

void TransformTrack::write_end(bool at_target) {
  if (!object_) return;
  // Takes to_, not path_end_, so a turn that ran to 370 degrees finishes on the given 10.
  put(*object_,
      with_axes(read(*object_), [&](int i) { return at_target ? axis(to_, i) : axis(start_, i); }));
}

}  // namespace stage
