#pragma once

// Anti-aliased shapes for sprite layers: coverage from the signed distance to the edge, with
// a soft edge one pixel wide.

#include <optional>

#include "engine/backend/sdl/raster_canvas.h"

namespace stage::sdl {

enum class ShapeKind { Rect, RoundedRect, Circle, Ellipse };

struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  float width = 1, height = 1;  // world units, before the layer's scale
  float radius = 0;             // corner radius of a rounded rect, world units
  Rgba fill = kWhite;
  std::optional<Rgba> outline;  // drawn inside the edge, outline_width wide
  float outline_width = 0;
};

// How much of a shape is worked out pixel by pixel: what is certainly clear or certainly whole
// fill is known cheaply (the same pixels), or every pixel is worked out in full (the reference
// that the quick way is tested against).
enum class ShapeWork { Quick, EveryPixel };

// A circle is the largest one that fits width x height. The placement's scale stretches the
// shape (a circle scaled unevenly becomes an ellipse); its tint multiplies the colours.
void draw_shape(Canvas& canvas, const Shape& shape, const Placement& placement,
                ShapeWork work = ShapeWork::Quick);

}  // namespace stage::sdl
