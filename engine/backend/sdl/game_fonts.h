#pragma once
// Opens the game's two fonts as the settings ask ("emoji_font", "text_font" override the
// lookup). A missing font is an error message naming it and how to get it, never a crash.
#include <string>

#include "engine/backend/sdl/raster_fonts.h"

namespace stage {
class Catalogues;
}

namespace stage::sdl {

bool open_game_fonts(const Catalogues& catalogues, RasterFonts& fonts, std::string& error);

}  // namespace stage::sdl
