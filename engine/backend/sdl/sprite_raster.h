#pragma once

// Turns a sprite of the catalogue (assets/sprites.json) into pixels: its layers (emoji
// glyphs, shapes, text, image files) drawn in order onto a transparent picture.
//
//   { "size": [1.1, 1.0], "layers": [
//       { "emoji": "🍞", "tint": "#f2c27b" },
//       { "emoji": "🥬", "offset": [0, 0.12], "scale": 0.6 },
//       { "shape": "rounded_rect", "fill": "#ffffff", "outline": "#5a3e2b", "radius": 0.3 },
//       { "text": "PLAY", "color": "#ffffff", "font_size": 0.5 },
//       { "image": "images/x.png" } ] }
//
// Every layer may have "offset": [x, y] (world units from the sprite centre, y up), "scale":
// s or [sx, sy], "rotation" (degrees, counter-clockwise about the layer's centre) and "tint"
// (multiplies the layer's colours). Emoji, shape and image layers fill "size" (default: the
// sprite's size); an emoji keeps its aspect and its visible part fills the rectangle. A
// shape's "radius" and "outline_width" are world units; text is centred on its offset.

#include <SDL2/SDL_surface.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backend/sdl/raster_fonts.h"

namespace stage::sdl {

// A new RGBA32 surface (the caller frees it) of round(size * pixels_per_unit) pixels, at
// least 1 x 1. On a bad sprite: nullptr, and `error` names the layer and the problem.
SDL_Surface* rasterise_sprite(const nlohmann::json& sprite, float pixels_per_unit,
                              const RasterFonts& fonts, const std::string& assets_dir,
                              std::string& error);

// The same picture as RGBA32 bytes with straight alpha, handed to `use` (valid only during
// the call) rather than copied into a surface. On a bad sprite: false, `use` is not called,
// and `error` says why.
using RgbaUse = std::function<void(const Uint8* rgba, int width, int height, int pitch)>;
bool rasterise_sprite_rgba(const nlohmann::json& sprite, float pixels_per_unit,
                           const RasterFonts& fonts, const std::string& assets_dir,
                           const RgbaUse& use, std::string& error);

// One run of text in the text font at pixel_size, as a new RGBA32 surface just large enough
// for it (lines split at '\n'). Empty text gives a transparent 1 x 1 surface; nullptr when
// the font at that size is not available.
SDL_Surface* rasterise_text(const std::string& text, const SDL_Color& color, int pixel_size,
                            const RasterFonts& fonts);

}  // namespace stage::sdl
