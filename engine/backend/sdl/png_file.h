#pragma once
// Writes a surface as a PNG file with quick compression: a screenshot is written once and
// looked at, so a slightly larger file is better than a long wait.
#include <SDL2/SDL_surface.h>

#include <string>

namespace stage::sdl {

// RGBA, 8 bits a channel; false with `error` saying why (the file is not left half written).
bool write_png(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace stage::sdl
