#include "engine/backend/sdl/sdl_services.h"

#include <SDL2/SDL_messagebox.h>
#include <SDL2/SDL_misc.h>

#include "engine/core/log.h"

namespace stage::sdl {

void SdlBrowser::do_open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    log_warning("browser: could not open '" + url + "': " + SDL_GetError());
}

void SdlAlert::show(const std::string& title, const std::string& message,
                    const std::string& button) {
  SDL_MessageBoxButtonData b{};
  b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  b.buttonid = 0;
  b.text = button.c_str();
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = parent_;
  data.title = title.c_str();
  data.message = message.c_str();
  data.numbuttons = 1;
  data.buttons = &b;
  int pressed = 0;
  // Blocks until dismissed, as the platform's own alerts do; the game's clock then sees one
  // long frame, which the frame loop clamps.
  if (SDL_ShowMessageBox(&data, &pressed) != 0)
    log_warning("alert '" + title + "' could not be shown: " + SDL_GetError());
}

}  // namespace stage::sdl
