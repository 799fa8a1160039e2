#pragma once
// The fluent tween: a call with its arguments returns a handle whose setters read as one line.
//   stage::tween::local_move(obj, {3.21f, 0, 0}, 4.0f).ease(stage::Ease::Linear);
//   stage::tween::jump(obj, end, 1.0f, 1, 0.5f).delay(1.0f).on_complete([] { ... });
// Fluent tweens hold weak handles to their objects: a dead object ends its tween (without the
// completion call); they run whether or not it is active. Unless told otherwise they ease out
// exponentially, shakes linearly.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/tween/ease.h"
#include "engine/tween/playback.h"

namespace stage {

struct FluentTween;

namespace tween {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<FluentTween> t) : tween_(std::move(t)) {}

  Tween& ease(Ease curve);
  Tween& delay(float seconds);  // before the start values are read
  // count legs in all (-1: without end); a ping-pong's way back counts as a leg.
  Tween& loops(int count, Loop mode = Loop::Restart);
  Tween& on_complete(std::function<void()> call);

  // Still running: not ended, not killed, its object alive.
  bool active() const;
  // Ends it where it stands, without the completion call.
  void kill();

 private:
  std::weak_ptr<FluentTween> tween_;
};

Tween move(const ObjectRef& target, const Vec3& to, float time);
Tween local_move(const ObjectRef& target, const Vec3& to, float time);
Tween scale(const ObjectRef& target, const Vec3& to, float time);
Tween rotate(const ObjectRef& target, const Vec3& euler_to, float time);  // the shortest way
Tween jump(const ObjectRef& target, const Vec3& to, float power, int jumps, float time);
Tween local_jump(const ObjectRef& target, const Vec3& to, float power, int jumps, float time);
Tween shake_position(const ObjectRef& target, float time, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f);
Tween shake_scale(const ObjectRef& target, float time, float strength = 1.0f, int vibrato = 10,
                  float randomness = 90.0f);

}  // namespace tween

// One fluent tween as the tween system keeps it.
struct FluentTween {
  std::unique_ptr<TweenTrack> track;
  Playback playback;
  std::function<void()> on_complete;
  bool running = true;
};

}  // namespace stage
