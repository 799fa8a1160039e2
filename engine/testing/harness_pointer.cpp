// The harness's pointer and fingers: events aimed through the main camera, one frame each.
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/render/audio.h"
#include "engine/testing/harness.h"

namespace stage::testing {

namespace {
constexpr int kPointerFinger = 0;
}

bool Harness::screen_point(const Vec3& world_point, Vec2& out) const {
  Camera* cam = Camera::main(*world_);
  if (!cam) return false;
  Vec3 s = cam->world_to_screen(world_point);
  // The depth is dropped, as the pointer has only a place on the screen.
  out = {s.x, s.y};
  return true;
}

// Unlike screen_point, a missing camera is logged here, so a failed press or move leaves a trace
// in the test's log.
bool Harness::aim(const Vec3& world_point, Vec2& out) {
  if (screen_point(world_point, out)) return true;
  world_->log().write(LogLevel::Error, "harness: no main camera to aim the pointer through");
  return false;
}

bool Harness::aim(const std::string& name, Vec2& out) {
  Object* o = find(name);
  if (!o) {
    world_->log().write(LogLevel::Error, "harness: no active object '" + name + "' to aim at");
    return false;
  }
  // The position is read before the frame runs: an object that moves during that frame is aimed at
  // where it stood.
  return aim(o->position(), out);
}

Vec3 Harness::pointer_world() const {
  Camera* cam = Camera::main(*world_);
  if (!cam) return {};
  Ray r = cam->screen_ray(world_->input().pointer_position);
  // A ray parallel to the plane never meets it, and dividing by zero must be avoided, so the ray's
  // origin stands in.
  if (r.direction.z == 0) return r.origin;
  // Solves origin.z + t * direction.z = 0 for t: an origin at z = -10 with direction z = 1 gives t
  // = 10.
  return r.at(-r.origin.z / r.direction.z);
}

namespace {

void down(Input& in, bool finger, Vec2 p) {
  if (finger)
    in.finger_down(kPointerFinger, p);
  else
    in.mouse_down(p);
}
void moved(Input& in, bool finger, Vec2 p) {
  if (finger)
    in.finger_move(kPointerFinger, p);
  else
    in.mouse_move(p);
}
void up(Input& in, bool finger, Vec2 p) {
  if (finger)
    in.finger_up(kPointerFinger, p);
  else
    in.mouse_up(p);
}

}  // namespace

bool Harness::press(const std::string& name) {
  Vec2 p;
  // When aiming fails, no event is queued, no frame runs and pointer_ stays where it was.
  if (!aim(name, p)) return false;
  down(world_->input(), options_.pointer_is_finger, p);
  // Remembered for the calls that take no target, release() and cancel(). The event is queued
  // before step so that this frame handles it.
  pointer_ = p;
  step();
  return true;
}

bool Harness::press(const Vec3& world_point) {
  Vec2 p;
  if (!aim(world_point, p)) return false;
  down(world_->input(), options_.pointer_is_finger, p);
  pointer_ = p;
  step();
  return true;
}

bool Harness::move(const std::string& name) {
  Vec2 p;
  if (!aim(name, p)) return false;
  moved(world_->input(), options_.pointer_is_finger, p);
  pointer_ = p;
  step();
  return true;
}

bool Harness::move(const Vec3& world_point) {
  Vec2 p;
  if (!aim(world_point, p)) return false;
  moved(world_->input(), options_.pointer_is_finger, p);
  pointer_ = p;
  step();
  return true;
}

bool Harness::release(const std::string& name) {
  Vec2 p;
  if (!aim(name, p)) return false;
  up(world_->input(), options_.pointer_is_finger, p);
  pointer_ = p;
  step();
  return true;
}

bool Harness::release(const Vec3& world_point) {
  Vec2 p;
  if (!aim(world_point, p)) return false;
  up(world_->input(), options_.pointer_is_finger, p);
  pointer_ = p;
  step();
  return true;
}

// Uses the last aimed screen position, so it needs no camera and still works if the pressed object
// has gone.
void Harness::release() {
  up(world_->input(), options_.pointer_is_finger, pointer_);
  step();
}

void Harness::cancel() {
  if (options_.pointer_is_finger)
    world_->input().finger_cancel(kPointerFinger);
  else
    world_->input().mouse_up(pointer_);
  step();
}

bool Harness::tap(const std::string& name) {
  if (!press(name)) return false;
  // Lets go at the pressed screen point, even if the object moved during the first frame.
  release();
  return true;
}

bool Harness::tap(const Vec3& world_point) {
  if (!press(world_point)) return false;
  release();
  return true;
}

bool Harness::drag(const Vec3& from, const Vec3& to, int frames, bool let_go) {
  if (!press(from)) return false;
  if (frames < 1) frames = 1;
  // From x = 0 to x = 8 in 4 frames, this moves to 2, 4, 6 and 8. The last step uses `to` itself,
  // so no rounding shifts the end point, and the float cast prevents a whole-number division that
  // would give 0 until the end.
  for (int i = 1; i <= frames; ++i) move(i == frames ? to : lerp(from, to, float(i) / frames));
  // Without letting go the pointer stays down, and the test must release it later.
  if (let_go) release();
  return true;
}

bool Harness::drag(const std::string& from, const std::string& to, int frames, bool let_go) {
  Object* a = find(from);
  Object* b = find(to);
  if (!a || !b) {
    // Names the first one missing, so if both are absent the message speaks of `from`.
    world_->log().write(LogLevel::Error,
                        "harness: no active object '" + std::string(a ? to : from) + "' to drag");
    return false;
  }
  // Both positions are taken before the press, so the drag heads for where the target stood then,
  // even if it moves meanwhile.
  return drag(a->position(), b->position(), frames, let_go);
}

bool Harness::touch_down(int finger, const Vec3& world_point) {
  Vec2 p;
  if (!aim(world_point, p)) return false;
  // Extra fingers leave pointer_ alone, so a later release() still happens at the harness
  // pointer's own place.
  world_->input().finger_down(finger, p);
  step();
  return true;
}

bool Harness::touch_move(int finger, const Vec3& world_point) {
  Vec2 p;
  if (!aim(world_point, p)) return false;
  world_->input().finger_move(finger, p);
  step();
  return true;
}

void Harness::touch_up(int finger) {
  const Touch* t = world_->input().touch(finger);
  // Lifts the finger where the input last had it; one the input does not know gets a default
  // position.
  world_->input().finger_up(finger, t ? t->position : Vec2{});
  step();
}

void Harness::touch_cancel(int finger) {
  world_->input().finger_cancel(finger);
  step();
}

const std::vector<AudioEvent>& Harness::audio_events() const {
  return world_->audio().events();
}

int Harness::audio_count(AudioEvent::Kind kind, const std::string& clip) const {
  return world_->audio().count(kind, clip);
}

}  // namespace stage::testing
