#pragma once
// Loads scenes by build index or by name. A request takes effect at the end of the frame, so the
// rest of the calling step still runs; objects kept across loads stay.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/scene_loader.h"

namespace stage {

class World;

struct BuildEntry {
  int index = -1;
  std::string name;
  std::string file;  // relative to assets/scenes/
};

class SceneManager {
 public:
  explicit SceneManager(World& world);

  const std::vector<BuildEntry>& build_list() const { return build_; }
  const std::vector<std::string>& build_errors() const { return build_errors_; }
  // Unknown keys of the build list's entries, each left out.
  const std::vector<std::string>& build_warnings() const { return build_warnings_; }
  const BuildEntry* entry(int index) const;
  const BuildEntry* entry(const std::string& name) const;

  void load(int index);
  void load(const std::string& name);
  // The old scene runs until the new one is ready; here it is ready at the end of the frame.
  void load_async(int index) { load(index); }
  void load_async(const std::string& name) { load(name); }
  // A scene given as JSON text (tests and tools).
  void load_text(const std::string& text, const std::string& name = "test", int index = -1);

  int current_index() const;
  const std::string& current_name() const;
  bool has_pending() const { return pending_.has_value(); }
  // Performs a pending load; false when the new scene had errors (the old one keeps running).
  bool apply_pending();
  // A scene load that failed during play: an alert names the scene and the fallback scene
  // starts in its place, so the game never waits forever on the scene that asked for it.
  // Stuck when there is no fallback, it is the broken scene, or it fails too.
  void set_fallback(const std::string& name) { fallback_ = name; }
  void fall_back();
  bool stuck() const { return stuck_; }
  // Reads and checks every scene of the build list; returns all errors.
  std::vector<std::string> check_all() const;
  std::string scene_path(const BuildEntry& e) const;

 private:
  struct Request {
    std::optional<BuildEntry> entry;
    std::string text;
  };
  World& world_;
  std::vector<BuildEntry> build_;
  std::vector<std::string> build_errors_;
  std::vector<std::string> build_warnings_;
  std::optional<Request> pending_;
  std::string fallback_;
  std::string failed_;  // the scene whose load failed last
  bool stuck_ = false;
};

}  // namespace stage
