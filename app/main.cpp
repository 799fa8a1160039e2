// yumstreet: the game. Opens the window on the start scene, or runs offscreen for tests,
// screenshots and replays; --help lists the options.
#include <SDL2/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/assets_folder.h"
#include "app/game_app.h"
#include "app/sound_check.h"
#include "app/sprite_check.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/data/prefs.h"

namespace {

int check_scenes(const app::Options& o) {
  stage::WorldConfig cfg;
  if (!o.assets.empty()) cfg.assets_dir = o.assets;
  cfg.prefs_path = o.prefs;
  cfg.prefs_read_only = true;  // a check beside a playing copy changes nothing of the player's
  cfg.echo_log = false;        // every problem is printed once, below
  stage::World world(cfg);
  auto errors = world.catalogues().errors();
  for (const auto& e : app::check_sprite_pictures(world.catalogues())) errors.push_back(e);
  for (const auto& e : app::check_sound_files(world.catalogues())) errors.push_back(e);
  for (const auto& e : world.scenes().check_all()) errors.push_back(e);
  std::vector<std::string> warnings = world.catalogues().warnings();
  for (const auto& w : world.scenes().build_warnings()) warnings.push_back(w);
  // The player's progress is no file of the game's: said, but not counted against it.
  if (!world.prefs().load_warning().empty())
    std::fprintf(stderr, "warning: %s\n", world.prefs().load_warning().c_str());
  for (const auto& w : warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
  for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::printf("%zu scene(s) checked, %zu error(s), %zu warning(s)\n",
              world.scenes().build_list().size(), errors.size(), warnings.size());
  return errors.empty() && warnings.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = app::GameApp::Clock::now();
  const auto parsed = app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::fprintf(stderr, "yumstreet: %s\n%s", parsed.error.c_str(), app::usage_text().c_str());
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::printf("%s", app::usage_text().c_str());
    return 0;
  }
  if (!o.assets.empty()) {
    const std::string problem = app::assets_folder_problem(o.assets);
    if (!problem.empty()) {
      std::fprintf(stderr, "yumstreet: %s\n", problem.c_str());
      return 1;
    }
  }
  if (o.check_scenes) return check_scenes(o);

  int code = 0;
  {
    app::GameApp game(o, started);
    code = game.start();
    if (code == 0) {
      while (game.frame()) {
      }
      code = game.finish();
    }
  }
  SDL_Quit();
  return code;
}
