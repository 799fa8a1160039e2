#include "engine/backend/sdl/game_fonts.h"

#include "engine/backend/sdl/font_finder.h"
#include "engine/data/catalogues.h"

namespace stage::sdl {

bool open_game_fonts(const Catalogues& catalogues, RasterFonts& fonts, std::string& error) {
  const GameFontLookup found = find_game_fonts(catalogues.setting("emoji_font"), TextWeight::Bold,
                                               catalogues.setting("text_font"));
  if (!found.emoji.ok()) {
    error = found.emoji.error;
    return false;
  }
  if (!found.text.ok()) {
    error = found.text.error;
    return false;
  }
  return fonts.open(found.emoji.path, found.text.path, error);
}

}  // namespace stage::sdl
