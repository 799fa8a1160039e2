#pragma once
// A headless game for tests: a temporary preference file, a fixed seed and a fixed step.
#include <functional>
#include <string>

#include "engine/core/class_registry.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/services/audio_output.h"

namespace stage::testing {

struct HarnessOptions {
  uint64_t seed = 1;
  std::string assets_dir = YUM_SOURCE_ASSETS;
  std::string prefs_path;  // empty: a fresh temporary file
  float delta = 1.0f / 60.0f;
  bool echo_log = false;
  // The harness pointer is finger 0 (it drives the primary pointer and is listed among the
  // touches); false: mouse button 0, where a cancel is a plain release.
  bool pointer_is_finger = true;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  World& world() { return *world_; }
  float delta() const { return options_.delta; }

  // Loads at once (no frame runs); false when the scene has errors or does not exist.
  bool load_scene(int build_index);
  bool load_scene(const std::string& name);
  bool load_scene_json(const std::string& text, const std::string& name = "test");

  void step(int frames = 1);
  // Steps whole frames until at least this much game time has passed.
  void seconds(double s);
  // Called after every frame the harness runs (steps, presses, drags alike), for a test that
  // watches something frame by frame. An empty function watches nothing.
  void after_each_frame(std::function<void()> watch) { watch_ = std::move(watch); }

  Object* find(const std::string& name) const { return world_->find(name); }
  Object* find_path(const std::string& path) const;
  template <class T>
  T* get(const std::string& name) const {
    Object* o = find(name);
    return o ? o->get<T>() : nullptr;
  }

  // The pointer, aimed through the main camera at a world point or at an object's world
  // position (an object found by name; false when there is none, or no main camera). Every call
  // queues its event and runs one frame, in which the event takes effect.
  bool press(const std::string& name);
  bool press(const Vec3& world_point);
  bool move(const std::string& name);
  bool move(const Vec3& world_point);
  bool release(const std::string& name);
  bool release(const Vec3& world_point);
  void release();  // where the pointer is
  void cancel();   // the touch is cancelled where it is
  // Press, one frame, release: two frames.
  bool tap(const std::string& name);
  bool tap(const Vec3& world_point);
  // Press at `from`, then `frames` frames moving in equal steps to end on `to`, then release
  // (unless told not to): frames + 2 frames in all.
  bool drag(const std::string& from, const std::string& to, int frames, bool release = true);
  bool drag(const Vec3& from, const Vec3& to, int frames, bool release = true);

  // Further fingers (finger 0 is the harness pointer's); one frame each, as above.
  bool touch_down(int finger, const Vec3& world_point);
  bool touch_move(int finger, const Vec3& world_point);
  void touch_up(int finger);
  void touch_cancel(int finger);

  // A world point on the screen through the main camera; false without one.
  bool screen_point(const Vec3& world_point, Vec2& out) const;
  // The main camera's view of where the pointer is, at the depth of the plane z = 0.
  Vec3 pointer_world() const;

  const std::vector<AudioEvent>& audio_events() const;
  // Recorded audio events of this kind for this clip (any clip when empty).
  int audio_count(AudioEvent::Kind kind, const std::string& clip = "") const;

  const Log& log() const { return world_->log(); }
  bool logged(const std::string& line) const { return world_->log().contains(line); }
  Prefs& prefs() { return world_->prefs(); }
  const std::string& prefs_path() const { return prefs_path_; }
  const std::string& temp_dir() const { return temp_dir_; }

 private:
  bool apply();
  bool aim(const std::string& name, Vec2& out);
  bool aim(const Vec3& world_point, Vec2& out);
  Vec2 pointer_;
  HarnessOptions options_;
  std::string temp_dir_;
  std::string prefs_path_;
  std::unique_ptr<World> world_;
  std::function<void()> watch_;
};

}  // namespace stage::testing
