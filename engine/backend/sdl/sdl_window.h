#pragma once
// The game's window: resizable, high-DPI aware, with a vsync'd renderer (software when no
// accelerated one is there) and fullscreen on request or F11.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <string>

#include "engine/backend/sdl/letterbox.h"

namespace stage::sdl {

struct WindowConfig {
  std::string title = "Yum Street";
  int width = 1280;  // window size in points
  int height = 720;
  bool fullscreen = false;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Starts SDL's video and opens the window; false with `error` saying why.
  bool open(const WindowConfig& config, std::string& error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool vsync() const { return vsync_; }

  Vec2 window_size() const;  // points, as mouse events give them
  Vec2 output_size() const;  // pixels drawn
  Viewport stage() const;    // the letterboxed stage in output pixels

  void toggle_fullscreen();
  void present() { SDL_RenderPresent(renderer_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool started_video_ = false;
};

}  // namespace stage::sdl
