/*
 * Parses the scene list on first use and builds preference paths under /tmp, deleting whatever an
 * earlier run left there.
 */
#include "bench/bench_scenes.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bench {

const std::vector<SceneEntry>& game_scenes() {
  static const std::vector<SceneEntry> scenes = [] {
    std::vector<SceneEntry> out;
    std::ifstream in(YUM_SOURCE_ASSETS "/scenes/build.json");
    // Parsing without exceptions: a missing or malformed file gives a discarded value, which is no
    // object, so the list stays empty.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("scenes")) return out;
    for (const auto& e : list["scenes"])
      out.push_back({e.value("index", -1), e.value("name", std::string())});
    return out;
  }();
  return scenes;
}

std::string fresh_prefs_path(const std::string& tag) {
  const std::string path = "/tmp/yumstreet-bench-" + tag + "-prefs.json";
  std::remove(path.c_str());
  return path;
}

}  // namespace bench
