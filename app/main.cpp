// yumstreet: the game. For now it can check the scenes and run one headless.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/stage.h"

int main(int argc, char** argv) {
  stage::WorldConfig cfg;
  bool check = false;
  int frames = 60;
  std::string scene = "0";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: option %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--check-scenes")
      check = true;
    else if (a == "--assets")
      cfg.assets_dir = value();
    else if (a == "--prefs")
      cfg.prefs_path = value();
    else if (a == "--seed")
      cfg.seed = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--frames")
      frames = std::atoi(value().c_str());
    else if (a == "--scene")
      scene = value();
    else if (a == "--headless") {
    } else {
      std::fprintf(stderr,
                   "usage: yumstreet [--check-scenes] [--assets DIR] [--prefs FILE] [--seed N] "
                   "[--scene N|NAME] [--frames N] [--headless]\n");
      return 2;
    }
  }
  stage::World world(cfg);
  if (check) {
    auto errors = world.scenes().check_all();
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("%zu scene(s) checked, %zu error(s)\n", world.scenes().build_list().size(),
                errors.size());
    return errors.empty() ? 0 : 1;
  }
  bool numeric = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
  if (numeric)
    world.scenes().load(std::atoi(scene.c_str()));
  else
    world.scenes().load(scene);
  if (!world.scenes().apply_pending() || !world.scenes().has_pending()) {
  }
  for (int f = 0; f < frames; ++f) world.frame(1.0f / 60.0f, 1.0f / 60.0f);
  return 0;
}
