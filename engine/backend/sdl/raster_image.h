#pragma once

// Pictures (emoji glyphs, rendered text, image files) drawn onto a sprite canvas: scaled,
// turned and tinted, with bilinear sampling and box-filtered reductions for strong shrinking.

#include "engine/backend/sdl/raster_canvas.h"

namespace stage::sdl {

// Draws `image` stretched over a width x height rectangle (world units, before the layer's
// scale) centred on the layer's origin. `color` and the placement's tint multiply it; a
// negative scale mirrors it.
void draw_image(Canvas& canvas, const Image& image, float width, float height,
                const Placement& placement, const Rgba& color = kWhite);

// The smallest part of `image` holding all its visible pixels; empty if there are none.
Image crop_to_content(const Image& image);

}  // namespace stage::sdl
