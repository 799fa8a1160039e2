#include "engine/backend/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/overlay_draw.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_services.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/input/input.h"
#include "engine/render/audio.h"
#include "engine/services/services.h"

namespace stage::sdl {

SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() {
  // Textures before the renderer that made them, the renderer before the window.
  overlay_.reset();
  scene_.reset();
  audio_.reset();
}

bool SdlBackend::open(World& world, const BackendConfig& config, std::string& error) {
  if (!open_game_fonts(world.catalogues(), fonts_, error)) return false;
  if (!window_.open(config.window, error)) return false;
  scene_ = std::make_unique<SceneDraw>(window_.renderer(), fonts_, world.catalogues().assets_dir(),
                                       SDL_GetWindowPixelFormat(window_.window()));
  overlay_ = std::make_unique<OverlayDraw>(*scene_);
  events_.set_geometry(window_.window_size(), window_.output_size(), window_.stage());
  browser_ = &world.services().install_browser(std::make_unique<SdlBrowser>());
  // SDL's own messages join the game's log rather than the terminal.
  SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority,
                              const char* message) { log_debug(std::string("SDL: ") + message); },
                           nullptr);
  world.services().install_alert(std::make_unique<SdlAlert>(window_.window()));
  if (config.sound) {
    // The device opens once the first frame is shown (it can take a tenth of a second);
    // until then the output keeps what it is asked to play.
    audio_ = std::make_unique<SdlAudio>();
    world.audio().set_output(audio_.get());
    world.audio().set_recording(false);  // a long session would grow the record forever
    catalogues_ = &world.catalogues();
  }
  return true;
}

void SdlBackend::close(World& world) {
  browser_ = nullptr;
  world.audio().set_output(nullptr);
  world.services().install_browser(std::make_unique<HeadlessBrowser>());
  world.services().install_alert(std::make_unique<HeadlessAlert>());
}

bool SdlBackend::poll(World& world, std::vector<PointerEvent>& pointer) {
  if (first_frame_shown_ && catalogues_ != nullptr) {
    if (!audio_->open(*catalogues_)) world.audio().set_output(nullptr);
    catalogues_ = nullptr;
  }
  if (browser_ != nullptr) browser_->poll();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0)
      window_.toggle_fullscreen();
    if (e.type == SDL_WINDOWEVENT) {
      events_.set_geometry(window_.window_size(), window_.output_size(), window_.stage());
      continue;
    }
    if (auto p = events_.translate(e)) pointer.push_back(*p);
  }
  return open;
}

Vec2 SdlBackend::stage_size() const {
  Viewport v = window_.stage();
  return {static_cast<float>(v.w), static_cast<float>(v.h)};
}

void SdlBackend::render(World& world) {
  if (world.input().cursor_visible != cursor_shown_) {
    cursor_shown_ = world.input().cursor_visible;
    SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  const Viewport stage = window_.stage();
  scene_->draw(world, stage);
  overlay_->draw(world, stage);
  window_.present();
  first_frame_shown_ = true;
  // What later frames may show is made now, a little at a time, rather than when it appears.
  constexpr double kPrepareMs = 4;
  scene_->prepare(world, kPrepareMs);
}

}  // namespace stage::sdl
