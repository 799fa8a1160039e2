/*
 * Shakes an object by walking a list of offsets that begin draws and write interpolates. The
 * offsets are added to the stored start value, so a change made elsewhere to the same channel is
 * overwritten at the next step. The playback calls begin once per tween, so the legs of a loop
 * repeat the same zigzag.
 */
#include "engine/tween/shake_track.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace stage {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

ShakeTrack::ShakeTrack(ObjectRef target, bool scale, float time, float strength, int vibrato,
                       float randomness)
    : target_(std::move(target)),
      scale_(scale),
      time_(time),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(randomness) {}

float ShakeTrack::begin() {
  Object* o = target_.get();
  if (!o) return 0;
  start_ = scale_ ? o->local_scale() : o->local_position();
  // The points are drawn now, from the game's one generator, so a seeded test repeats.
  int turns = static_cast<int>(std::lround(static_cast<float>(vibrato_) * time_));
  if (turns < 1) turns = 1;
  Random& r = random();
  points_.assign(1, Vec2{});
  float angle = r.range(0.0f, 360.0f);
  for (int i = 1; i < turns; ++i) {
    // With vibrato 10 and 0.5 seconds there are 5 turns and 4 random points, at 1, 0.8, 0.6 and
    // 0.4 of the strength.
    float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(turns);
    float m = strength_ * fade;
    points_.push_back({m * std::cos(angle * kDeg), m * std::sin(angle * kDeg)});
    angle += 180.0f + r.range(-randomness_, randomness_);
  }
  points_.push_back(Vec2{});
  return time_;
}

void ShakeTrack::put(const Vec3& v) const {
  Object* o = target_.get();
  if (!o) return;
  if (scale_)
    o->set_local_scale(v);
  else
    o->set_local_position(v);
}

void ShakeTrack::write(float, float s) {
  if (points_.size() < 2) return;
  float x = s * static_cast<float>(points_.size() - 1);
  size_t i = static_cast<size_t>(x);
  // At s = 1 or beyond the last segment is kept, so i + 1 stays inside the list.
  if (i >= points_.size() - 1) i = points_.size() - 2;
  float f = x - static_cast<float>(i);
  const Vec2& a = points_[i];
  const Vec2& b = points_[i + 1];
  put({start_.x + a.x + (b.x - a.x) * f, start_.y + a.y + (b.y - a.y) * f, start_.z});
}

void ShakeTrack::write_end(bool) {
  // The first and last offsets are both zero, so either direction ends on the start value.
  put(start_);
}

}  // namespace stage
