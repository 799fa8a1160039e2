#pragma once
// The world's current frame drawn offscreen by SDL's software renderer into a PNG. Needs no
// display and no video driver.
#include <string>

#include "engine/backend/sdl/raster_fonts.h"

namespace stage {
class World;
}

namespace stage::sdl {

// Draws at width x height output pixels (the stage letterboxed inside) and writes `path`;
// false with `error` saying why.
bool save_screenshot(World& world, const RasterFonts& fonts, int width, int height,
                     const std::string& path, std::string& error);

}  // namespace stage::sdl
