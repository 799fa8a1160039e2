#pragma once
// The window back end of one world: window, fonts, drawing, sound, pointer events and the
// outside services. The program calls poll, then the world's frame, then render, once per
// frame; nothing here loops.
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/pointer_events.h"
#include "engine/backend/sdl/raster_fonts.h"
#include "engine/backend/sdl/sdl_window.h"

namespace stage {
class Catalogues;
class World;
}  // namespace stage

namespace stage::sdl {

class SceneDraw;
class OverlayDraw;
class SdlAudio;
class SdlBrowser;

struct BackendConfig {
  WindowConfig window;
  bool sound = true;
};

class SdlBackend {
 public:
  SdlBackend();
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Fonts first (a missing one is the error), then the window, then sound (optional). Puts
  // the browser, the alert and the audio output into the world.
  bool open(World& world, const BackendConfig& config, std::string& error);
  // Takes the services and the audio output out of the world again.
  void close(World& world);

  // This frame's window events; pointer events come back in stage pixels. False when the
  // window was closed. The first call after a frame has been shown opens the audio device.
  bool poll(World& world, std::vector<PointerEvent>& pointer);
  // The stage's size in pixels, as the world's input should say.
  Vec2 stage_size() const;
  void render(World& world);
  bool vsync() const { return window_.vsync(); }

 private:
  RasterFonts fonts_;
  SdlWindow window_;
  PointerEvents events_;
  std::unique_ptr<SceneDraw> scene_;
  std::unique_ptr<OverlayDraw> overlay_;
  std::unique_ptr<SdlAudio> audio_;
  const Catalogues* catalogues_ = nullptr;  // set until the audio device is opened
  bool first_frame_shown_ = false;
  bool cursor_shown_ = true;
  SdlBrowser* browser_ = nullptr;  // the world's while open
};

}  // namespace stage::sdl
