// The time to a scene's first drawn frame, as a player waits for it: from nothing to the
// picture. The screenshot path (world, scene, one frame, fonts, drawing, PNG file) needs no
// display; the window path (world, scene, window, one frame drawn and presented) needs one
// and is skipped without it. One benchmark per scene of the build list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "bench/bench_scenes.h"
#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/screenshot.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/input/input.h"
#include "engine/services/alert.h"
#include "engine/services/services.h"

namespace {

void screenshot_first_frame(benchmark::State& state, int index) {
  const std::string png = "/tmp/yumstreet-bench-first-frame.png";
  for (auto _ : state) {
    stage::WorldConfig cfg;
    cfg.prefs_path = bench::fresh_prefs_path("first-frame");
    cfg.seed = 7;
    cfg.echo_log = false;
    stage::World world(cfg);
    world.scenes().load(index);
    if (!world.scenes().apply_pending()) {
      state.SkipWithError("the scene does not load");
      return;
    }
    world.input().screen_size = {1280, 720};
    world.frame(1.0f / 60, 1.0f / 60);
    stage::sdl::RasterFonts fonts;
    std::string error;
    if (!stage::sdl::open_game_fonts(world.catalogues(), fonts, error) ||
        !stage::sdl::save_screenshot(world, fonts, 1280, 720, png, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
}

void window_first_frame(benchmark::State& state, int index) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no display (run under Xvfb)");
    return;
  }
  for (auto _ : state) {
    app::Options o;
    o.scene = std::to_string(index);
    o.prefs = bench::fresh_prefs_path("window");
    o.seed = 7;
    o.frames = 1;
    auto game = std::make_unique<app::GameApp>(o);
    if (game->start() != 0) {
      state.SkipWithError("the game does not start");
      return;
    }
    // The advert test scenes raise a message box at once; here nobody is there to close it.
    game->world().services().install_alert(std::make_unique<stage::HeadlessAlert>());
    game->frame();        // drawn and presented
    state.PauseTiming();  // closing the window is not part of the wait
    game.reset();
    state.ResumeTiming();
  }
}

const int registered = [] {
  for (const bench::SceneEntry& s : bench::game_scenes()) {
    const std::string tag = std::to_string(s.index) + "_" + s.name;
    benchmark::RegisterBenchmark(("BM_FirstFrameScreenshot/" + tag).c_str(), screenshot_first_frame,
                                 s.index)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("BM_FirstFrameWindow/" + tag).c_str(), window_first_frame,
                                 s.index)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  }
  return 0;
}();

}  // namespace
