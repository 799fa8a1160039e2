#pragma once

// Pictures (emoji glyphs, rendered text, image files) drawn onto a sprite canvas: scaled,
// turned and tinted, with bilinear sampling and box-filtered reductions for strong shrinking.

#include <memory>

#include "engine/backend/sdl/raster_canvas.h"

namespace stage::sdl {

// `image` stretched over a width x height rectangle (world units, before the layer's scale)
// centred on the layer's origin. `color` and the placement's tint multiply it; a negative
// scale mirrors it. Made ready once (reduced for the size it is drawn at) and painted onto as
// many bands of the canvas as it takes. A picture drawn at its own size is shared, not copied
// (a kept emoji glyph serves every sprite that shows it).
class ImagePaint {
 public:
  ImagePaint(std::shared_ptr<const Image> image, float width, float height,
             const Placement& placement, const Rgba& color, float pixels_per_unit);
  void paint(Canvas& canvas) const;

 private:
  std::shared_ptr<const Image> level_;  // null: nothing to draw
  float w_, h_;
  Placement placement_;
  Rgba multiplier_;
};

// The smallest part of `image` holding all its visible pixels; empty if there are none.
Image crop_to_content(const Image& image);

}  // namespace stage::sdl
