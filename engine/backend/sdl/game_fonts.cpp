#include "engine/backend/sdl/game_fonts.h"

#include "engine/backend/sdl/font_finder.h"
#include "engine/data/catalogues.h"

namespace stage::sdl {

bool open_game_fonts(const Catalogues& catalogues, RasterFonts& fonts, std::string& error) {
  const FontLookup emoji = find_emoji_font(catalogues.setting("emoji_font"));
  if (!emoji.ok()) {
    error = emoji.error;
    return false;
  }
  const FontLookup text = find_text_font(TextWeight::Bold, catalogues.setting("text_font"));
  if (!text.ok()) {
    error = text.error;
    return false;
  }
  return fonts.open(emoji.path, text.path, error);
}

}  // namespace stage::sdl
