#include "engine/backend/sdl/sdl_window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace stage::sdl {

SdlWindow::~SdlWindow() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (started_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// The game reads no typed text, so while the video starts X11's input method need not read
// the locale's table of compose sequences (about 15 ms of the start). Only for the start: a
// table the user names is kept, and what the game opens later (a browser) gets the
// environment as it was.
#if defined(__linux__) || defined(__FreeBSD__)
class NoComposeTableWhileStarting {
 public:
  NoComposeTableWhileStarting() {
    if (std::getenv(kVariable) == nullptr) set_ = setenv(kVariable, "/dev/null", 1) == 0;
  }
  ~NoComposeTableWhileStarting() {
    if (set_) unsetenv(kVariable);
  }
  NoComposeTableWhileStarting(const NoComposeTableWhileStarting&) = delete;
  NoComposeTableWhileStarting& operator=(const NoComposeTableWhileStarting&) = delete;

 private:
  static constexpr const char* kVariable = "XCOMPOSEFILE";
  bool set_ = false;
};
#else
struct NoComposeTableWhileStarting {};  // no X11 here
#endif

// Starts SDL's video. Unless SDL_VIDEODRIVER names a driver, only the display servers the
// environment points at are tried: left to itself SDL falls back to a driver that draws
// nowhere, and the game would run unseen behind a display that does not answer.
bool start_video(std::string& error) {
  [[maybe_unused]] const NoComposeTableWhileStarting no_compose_table;
  std::vector<std::string> drivers;
#if defined(__linux__) || defined(__FreeBSD__)
  if (!set("SDL_VIDEODRIVER")) {
    if (set("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (set("DISPLAY")) drivers.push_back("x11");
  }
#endif
  if (drivers.empty()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = std::string("no window could be opened: ") + SDL_GetError();
    return false;
  }
  std::string tried;
  for (const std::string& d : drivers) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, d.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    const char* where = d == "x11" ? "DISPLAY" : "WAYLAND_DISPLAY";
    tried += std::string(tried.empty() ? "" : "; ") + where + "='" + std::getenv(where) +
             "': " + SDL_GetError();
  }
  error = "no window could be opened: no display server answers (" + tried + ")";
  return false;
}

// Whether the machine has a graphics processor to draw with. Without one OpenGL draws on the
// processor too: slower for this game than SDL's own software drawing, which mends only what
// changes, and a fifth of a second slower to start.
bool has_gpu() {
#if defined(__linux__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

SDL_Renderer* software_renderer(SDL_Window* window) {
  // Straight into the window's own pixels, not through an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (r == nullptr) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  return r;
}

}  // namespace

bool SdlWindow::open(const WindowConfig& config, std::string& error) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    if (!start_video(error)) return false;
    started_video_ = true;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // sprites scale smoothly
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config.width, config.height, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  if (!has_gpu()) renderer_ = software_renderer(window_);
  if (renderer_ == nullptr)
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  vsync_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return true;
}

Vec2 SdlWindow::window_size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::output_size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Viewport SdlWindow::stage() const {
  Vec2 o = output_size();
  return letterbox(static_cast<int>(o.x), static_cast<int>(o.y));
}

void SdlWindow::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace stage::sdl
