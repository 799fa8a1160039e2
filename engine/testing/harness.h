#pragma once
// A headless game for tests: a temporary preference file, a fixed seed and a fixed step.
#include <string>

#include "engine/core/class_registry.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"

namespace stage::testing {

struct HarnessOptions {
  uint64_t seed = 1;
  std::string assets_dir = YUM_SOURCE_ASSETS;
  std::string prefs_path;  // empty: a fresh temporary file
  float delta = 1.0f / 60.0f;
  bool echo_log = false;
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

  Object* find(const std::string& name) const { return world_->find(name); }
  Object* find_path(const std::string& path) const;
  template <class T>
  T* get(const std::string& name) const {
    Object* o = find(name);
    return o ? o->get<T>() : nullptr;
  }

  const Log& log() const { return world_->log(); }
  bool logged(const std::string& line) const { return world_->log().contains(line); }
  Prefs& prefs() { return world_->prefs(); }
  const std::string& prefs_path() const { return prefs_path_; }
  const std::string& temp_dir() const { return temp_dir_; }

 private:
  bool apply();
  HarnessOptions options_;
  std::string temp_dir_;
  std::string prefs_path_;
  std::unique_ptr<World> world_;
};

}  // namespace stage::testing
