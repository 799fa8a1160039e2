/*
 * Runs a World without a window for tests, keeping its files in a temporary directory. Scene loads
 * are requested and applied at once, while time passes only through step, which every pointer
 * action uses too.
 */
#include "engine/testing/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace stage::testing {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  std::string pattern = (fs::temp_directory_path() / "yumstreet-test-XXXXXX").string();
  // mkdtemp writes the final name into the string it is given, so the pattern must be a writable
  // buffer.
  if (char* dir = ::mkdtemp(pattern.data())) temp_dir_ = dir;
  prefs_path_ = options_.prefs_path.empty() ? temp_dir_ + "/prefs.json" : options_.prefs_path;
  WorldConfig cfg;
  cfg.assets_dir = options_.assets_dir;
  cfg.prefs_path = prefs_path_;
  cfg.seed = options_.seed;
  cfg.echo_log = options_.echo_log;
  world_ = std::make_unique<World>(cfg);
}

Harness::~Harness() {
  // The world goes before the directory that holds its default preference file.
  world_.reset();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  if (!temp_dir_.empty()) fs::remove_all(temp_dir_, ec);
}

bool Harness::apply() {
  int before = world_->log().lines().size();
  bool ok = world_->scenes().apply_pending();
  (void)before;
  return ok;
}

bool Harness::load_scene(int build_index) {
  if (!world_->scenes().entry(build_index)) {
    world_->scenes().load(build_index);  // logs the error
    return false;
  }
  world_->scenes().load(build_index);
  return apply();
}

bool Harness::load_scene(const std::string& name) {
  if (!world_->scenes().entry(name)) {
    world_->scenes().load(name);
    return false;
  }
  world_->scenes().load(name);
  return apply();
}

bool Harness::load_scene_json(const std::string& text, const std::string& name) {
  world_->scenes().load_text(text, name);
  return apply();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    world_->frame(options_.delta, options_.delta);
    if (watch_) watch_();
  }
}

void Harness::seconds(double s) {
  // Rounds up to whole frames: at 1/60 second, 0.51 s is 30.6 frames and runs 31. The small
  // allowance keeps a rounding error such as 30.0000005 from adding a frame.
  int frames = static_cast<int>(std::ceil(s / options_.delta - 1e-6));
  step(frames < 0 ? 0 : frames);
}

Object* Harness::find_path(const std::string& path) const {
  // The current scene is searched first, so its object hides a persistent one with the same path.
  if (Object* o = world_->scene().find_path(path)) return o;
  return world_->persistent().find_path(path);
}

}  // namespace stage::testing
