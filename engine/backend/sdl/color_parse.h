#pragma once

// Colours as the sprite catalogue writes them: "#rgb", "#rrggbb" or "#rrggbbaa".

#include <SDL2/SDL_pixels.h>

#include <optional>
#include <string>

namespace stage::sdl {

// The colour, or nothing when the text is not one of the three forms. Alpha defaults to 255.
std::optional<SDL_Color> parse_color(const std::string& text);

}  // namespace stage::sdl
