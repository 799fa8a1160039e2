#include "engine/tween/transform_track.h"

#include "engine/core/object.h"

namespace stage {

namespace {

// The named axes of v replaced by f(axis index).
template <class F>
Vec3 with_axes(Vec3 v, const AxisTargets& to, F f) {
  if (to.x) v.x = f(0);
  if (to.y) v.y = f(1);
  if (to.z) v.z = f(2);
  return v;
}

float axis(const Vec3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

float target_axis(const AxisTargets& to, int i) {
  return i == 0 ? *to.x : (i == 1 ? *to.y : *to.z);
}

bool is_rotation(Channel c) {
  return c == Channel::Rotation || c == Channel::LocalRotation;
}

}  // namespace

TransformTrack::TransformTrack(ObjectRef target, Channel channel, AxisTargets to, float time,
                               std::optional<float> speed)
    : target_(std::move(target)), channel_(channel), to_(to), time_(time), speed_(speed) {}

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
  Object* o = target_.get();
  if (!o) return 0;
  start_ = read(*o);
  if (is_rotation(channel_)) {
    // The shortest way round; the last step still writes the angle exactly as given.
    path_end_ = with_axes(start_, to_, [&](int i) {
      return axis(start_, i) + wrap_degrees(target_axis(to_, i) - axis(start_, i));
    });
  } else {
    path_end_ = with_axes(start_, to_, [&](int i) { return target_axis(to_, i); });
  }
  if (speed_ && *speed_ > 0) return (path_end_ - start_).length() / *speed_;
  return time_;
}

void TransformTrack::write(float, float s) {
  Object* o = target_.get();
  if (!o) return;
  put(*o, with_axes(read(*o), to_, [&](int i) {
    float a = axis(start_, i);
    return a + (axis(path_end_, i) - a) * s;
  }));
}

void TransformTrack::write_end(bool at_target) {
  Object* o = target_.get();
  if (!o) return;
  put(*o, with_axes(read(*o), to_,
                    [&](int i) { return at_target ? target_axis(to_, i) : axis(start_, i); }));
}

}  // namespace stage
