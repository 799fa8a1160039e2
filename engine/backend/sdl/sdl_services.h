#pragma once
// The outside services when a window runs: the system's opener for addresses (after the
// browser's own https-and-store filter) and SDL's message box for the one-button alert.
#include <SDL2/SDL_video.h>

#include <string>
#include <vector>

#include "engine/services/alert.h"
#include "engine/services/browser.h"

namespace stage::sdl {

// On Linux the address goes to xdg-open, started without waiting for it (it may wait for the
// browser); poll() hears how it ended and logs a failure: no xdg-open, or no browser found.
// Elsewhere SDL's opener, whose own failure is logged at once.
class SdlBrowser : public Browser {
 public:
  void poll();

 protected:
  void do_open(const std::string& url) override;

 private:
  struct Opening {
    int pid;
    std::string url;
  };
  std::vector<Opening> opening_;
};

class SdlAlert : public Alert {
 public:
  explicit SdlAlert(SDL_Window* parent) : parent_(parent) {}
  void show(const std::string& title, const std::string& message,
            const std::string& button) override;

 private:
  SDL_Window* parent_;
};

}  // namespace stage::sdl
