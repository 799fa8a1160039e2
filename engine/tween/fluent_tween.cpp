/*
 * Builds fluent tweens and adjusts them through weak handles. A starting function wraps its
 * arguments in a track, and add passes that to the current world's tween system, which owns the
 * tween and returns its handle. Setters lock the handle, write straight into the shared record and
 * return the handle for chaining; once the system has dropped the tween they do nothing.
 */
#include "engine/tween/fluent_tween.h"

#include "engine/core/world.h"
#include "engine/tween/jump_track.h"
#include "engine/tween/shake_track.h"
#include "engine/tween/transform_track.h"
#include "engine/tween/tween_system.h"

namespace stage::tween {

Tween& Tween::ease(Ease curve) {
  if (auto t = tween_.lock()) t->playback.curve = curve;
  return *this;
}

Tween& Tween::delay(float seconds) {
  // The playback looks at the delay only until the start values are read, so a later change has no
  // effect.
  if (auto t = tween_.lock()) t->playback.delay = seconds;
  return *this;
}

Tween& Tween::loops(int count, Loop mode) {
  if (auto t = tween_.lock()) {
    // A count of 0 becomes 1 because the playback counts a leg before it compares, so one leg is
    // the least it can play.
    t->playback.legs = count < 0 ? -1 : (count == 0 ? 1 : count);
    t->playback.mode = mode;
  }
  return *this;
}

Tween& Tween::on_complete(std::function<void()> call) {
  if (auto t = tween_.lock()) t->on_complete = std::move(call);
  return *this;
}

bool Tween::active() const {
  auto t = tween_.lock();
  return t && t->running && t->track->alive();
}

void Tween::kill() {
  // Clears the flag and no more; the tween system skips the tween and erases it at the end of a
  // fluent pass.
  if (auto t = tween_.lock()) t->running = false;
}

namespace {

Tween add(std::unique_ptr<TweenTrack> track, Ease curve = Ease::OutExpo) {
  World& w = World::current();
  return w.tweens().add(std::move(track), curve, w.clock().frame);
}

AxisTargets all(const Vec3& v) {
  return {v.x, v.y, v.z};
}

Tween transform(const ObjectRef& target, Channel channel, const Vec3& to, float time) {
  // No speed is passed, so time alone sets the length of a leg.
  return add(std::make_unique<TransformTrack>(target, channel, all(to), time, std::nullopt));
}

}  // namespace

Tween move(const ObjectRef& target, const Vec3& to, float time) {
  return transform(target, Channel::Position, to, time);
}

Tween local_move(const ObjectRef& target, const Vec3& to, float time) {
  return transform(target, Channel::LocalPosition, to, time);
}

Tween scale(const ObjectRef& target, const Vec3& to, float time) {
  return transform(target, Channel::Scale, to, time);
}

Tween rotate(const ObjectRef& target, const Vec3& euler_to, float time) {
  return transform(target, Channel::Rotation, euler_to, time);
}

Tween jump(const ObjectRef& target, const Vec3& to, float power, int jumps, float time) {
  return add(std::make_unique<JumpTrack>(target, to, power, jumps, time, false));
}

Tween local_jump(const ObjectRef& target, const Vec3& to, float power, int jumps, float time) {
  return add(std::make_unique<JumpTrack>(target, to, power, jumps, time, true));
}

Tween shake_position(const ObjectRef& target, float time, float strength, int vibrato,
                     float randomness) {
  // The shake's points are evenly spaced in progress, so a linear curve gives the turns an even
  // rhythm; an easing one would bunch them.
  return add(std::make_unique<ShakeTrack>(target, false, time, strength, vibrato, randomness),
             Ease::Linear);
}

Tween shake_scale(const ObjectRef& target, float time, float strength, int vibrato,
                  float randomness) {
  return add(std::make_unique<ShakeTrack>(target, true, time, strength, vibrato, randomness),
             Ease::Linear);
}

}  // namespace stage::tween
