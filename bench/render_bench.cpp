// One frame of a 200-sprite scene drawn by SDL's software renderer at 1280x720: the cost of
// the window back end's drawing once every sprite has its texture, and the cost of a first
// frame that rasterises them all.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"

namespace {

// Builds the scene text: a camera, a background behind the rest, and `count` sprites in rows of
// 20. Sprite 45 is column 5 of row 2, at x -2.85 and y -1.8, turned 315 degrees, with picture 45 %
// 7 = 3, "fixture/burger".
std::string crowd_scene(int count) {
  const char* sprites[] = {"fixture/red",    "fixture/green", "fixture/blue",    "fixture/burger",
                           "fixture/shapes", "fixture/sign",  "fixture/pictures"};
  std::string objects =
      R"({ "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [ { "type": "Camera", "size": 3.6 } ] },
         { "name": "Background", "components": [ { "type": "SpriteRenderer",
           "sprite": "fixture/bg", "order": -1 } ] })";
  for (int i = 0; i < count; ++i) {
    const float x = -6.0f + static_cast<float>(i % 20) * 0.63f;
    // The integer division is intended: it gives the row number.
    const float y = -3.2f + static_cast<float>(i / 20) * 0.7f;
    objects +=
        ", { \"name\": \"S" + std::to_string(i) + "\", \"position\": [" + std::to_string(x) + ", " +
        std::to_string(y) + ", 0], \"rotation\": " + std::to_string(i * 7 % 360) +
        ", \"scale\": 0.4, \"components\": [ { \"type\": " + "\"SpriteRenderer\", \"sprite\": \"" +
        sprites[i % 7] + "\" } ] }";
  }
  return "{ \"objects\": [ " + objects + " ] }";
}

// Owns what a drawing needs: a world with the crowd loaded and stepped once, its fonts, and a
// renderer that paints into a memory surface.
struct Stage {
  stage::World world;
  stage::sdl::RasterFonts fonts;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  Stage() : world(config()) {
    std::string error;
    // The fonts come before the SDL objects: if this throws, the destructor does not run, and
    // there is no surface or renderer yet to free.
    if (!stage::sdl::open_game_fonts(world.catalogues(), fonts, error))
      throw std::runtime_error(error);
    world.scenes().load_text(crowd_scene(200), "crowd");
    world.scenes().apply_pending();
    world.frame(1.0f / 60, 1.0f / 60);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Stage() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  static stage::WorldConfig config() {
    stage::WorldConfig c;
    c.assets_dir = YUM_TEST_ASSETS "/sdl";
    c.prefs_path = "/tmp/yumstreet-bench-prefs.json";
    c.echo_log = false;
    return c;
  }
};

void BM_Render200SpritesCached(benchmark::State& state) {
  // Declared before `draw`, so it is destroyed after it and the renderer outlives the textures
  // made with it.
  Stage s;
  stage::sdl::SceneDraw draw(s.renderer, s.fonts, s.world.catalogues().assets_dir(),
                             s.surface->format->format);
  const stage::sdl::Viewport vp{0, 0, 1280, 720};
  draw.draw(s.world, vp);  // the textures are made here, outside the timing
  SDL_RenderFlush(s.renderer);
  for (auto _ : state) {
    draw.draw(s.world, vp);
    // SDL may queue drawing commands; the flush makes them run inside the timed loop instead of
    // later.
    SDL_RenderFlush(s.renderer);
  }
  state.counters["items"] = draw.items_drawn();
}
BENCHMARK(BM_Render200SpritesCached)->Unit(benchmark::kMillisecond);

// A new SceneDraw in each iteration starts without textures, so every sprite picture is made
// again. Its destruction at the end of the loop body is timed as well, while the world and the
// opened fonts are shared by all iterations.
void BM_Render200SpritesFirstFrame(benchmark::State& state) {
  Stage s;
  const stage::sdl::Viewport vp{0, 0, 1280, 720};
  for (auto _ : state) {
    stage::sdl::SceneDraw draw(s.renderer, s.fonts, s.world.catalogues().assets_dir(),
                               s.surface->format->format);
    draw.draw(s.world, vp);
    SDL_RenderFlush(s.renderer);
  }
}
BENCHMARK(BM_Render200SpritesFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
