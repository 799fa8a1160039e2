// The game's own scenes drawn by SDL's software renderer at 1280x720, while they play: each
// iteration steps the world one frame (not timed) and draws it (timed), scene and overlay, as
// the window does. The first second is played and drawn before the timing starts, so the
// numbers are the steady cost of a frame; "median_ms" is the middle frame. A second benchmark
// times the very first draw of each scene with nothing made yet.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_scenes.h"
#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/overlay_draw.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/input/input.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kStep = 1.0f / 60;

struct PlayingScene {
  stage::World world;
  stage::sdl::RasterFonts fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  explicit PlayingScene(int index) : world(config()) {
    std::string error;
    if (!stage::sdl::open_game_fonts(world.catalogues(), fonts, error))
      throw std::runtime_error(error);
    world.scenes().load(index);
    if (!world.scenes().apply_pending()) throw std::runtime_error("the scene does not load");
    world.input().screen_size = {kWidth, kHeight};
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~PlayingScene() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  static stage::WorldConfig config() {
    stage::WorldConfig c;
    c.prefs_path = bench::fresh_prefs_path("scene-render");
    c.seed = 7;
    c.echo_log = false;
    return c;
  }
};

void draw_frame(stage::sdl::SceneDraw& scene, stage::sdl::OverlayDraw& overlay, PlayingScene& s) {
  const stage::sdl::Viewport vp{0, 0, kWidth, kHeight};
  scene.draw(s.world, vp);
  overlay.draw(s.world, vp);
  SDL_RenderFlush(s.renderer);
}

void scene_frame(benchmark::State& state, int index) {
  std::unique_ptr<PlayingScene> s;
  try {
    s = std::make_unique<PlayingScene>(index);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  {
    stage::sdl::SceneDraw scene(s->renderer, s->fonts, s->world.catalogues().assets_dir(),
                                s->surface->format->format);
    scene.set_output_kept(true);  // a surface of our own keeps its pixels
    stage::sdl::OverlayDraw overlay(scene);
    for (int i = 0; i < 60; ++i) {
      s->world.frame(kStep, kStep);
      draw_frame(scene, overlay, *s);
    }
    std::vector<double> frame_ms;
    const int rasterised = scene.textures().rasterised();
    for (auto _ : state) {
      s->world.frame(kStep, kStep);
      const auto begin = std::chrono::steady_clock::now();
      draw_frame(scene, overlay, *s);
      const auto end = std::chrono::steady_clock::now();
      const double seconds = std::chrono::duration<double>(end - begin).count();
      state.SetIterationTime(seconds);
      frame_ms.push_back(seconds * 1e3);
    }
    std::sort(frame_ms.begin(), frame_ms.end());
    state.counters["median_ms"] = frame_ms.empty() ? 0.0 : frame_ms[frame_ms.size() / 2];
    state.counters["items"] = scene.items_drawn();
    state.counters["redrawn"] = scene.items_redrawn();
    state.counters["rasterised"] = scene.textures().rasterised() - rasterised;
  }
}

void scene_first_draw(benchmark::State& state, int index) {
  std::unique_ptr<PlayingScene> s;
  try {
    s = std::make_unique<PlayingScene>(index);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  s->world.frame(kStep, kStep);
  for (auto _ : state) {
    auto scene = std::make_unique<stage::sdl::SceneDraw>(
        s->renderer, s->fonts, s->world.catalogues().assets_dir(), s->surface->format->format);
    stage::sdl::OverlayDraw overlay(*scene);
    draw_frame(*scene, overlay, *s);
    state.PauseTiming();  // the textures go with the drawing, untimed
    scene.reset();
    state.ResumeTiming();
  }
}

const int registered = [] {
  for (const bench::SceneEntry& s : bench::game_scenes()) {
    const std::string tag = std::to_string(s.index) + "_" + s.name;
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + tag).c_str(), scene_frame, s.index)
        ->UseManualTime()
        ->Iterations(600)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_SceneFirstDraw/" + tag).c_str(), scene_first_draw, s.index)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
