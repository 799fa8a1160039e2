#pragma once
// The outside services when a window runs: the system's opener for addresses (after the
// browser's own https-and-store filter) and SDL's message box for the one-button alert.
#include <SDL2/SDL_video.h>

#include "engine/services/alert.h"
#include "engine/services/browser.h"

namespace stage::sdl {

class SdlBrowser : public Browser {
 protected:
  void do_open(const std::string& url) override;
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
