#pragma once
// The scenes of the game's build list, read once from assets/scenes/build.json, so that the
// benchmarks cover every scene there is (new ones included) without naming them.
#include <string>
#include <vector>

namespace bench {

struct SceneEntry {
  int index = -1;
  std::string name;
};

const std::vector<SceneEntry>& game_scenes();

// A preference file of its own for one benchmark run, removed first so every run starts alike.
std::string fresh_prefs_path(const std::string& tag);

}  // namespace bench
