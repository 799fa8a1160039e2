// Shapes are drawn quickly by knowing, from a cheap test, which pixels are certainly clear or
// certainly whole fill: every pixel must come out with exactly the bits of the shape worked out
// in full, pixel by pixel, whatever its size, stretch, turn, outline, tint or place.
#include "engine/backend/sdl/raster_shape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/backend/sdl/raster_canvas.h"

namespace {

using stage::sdl::Canvas;
using stage::sdl::Placement;
using stage::sdl::Rgba;
using stage::sdl::Shape;
using stage::sdl::ShapeKind;
using stage::sdl::ShapeWork;

struct ShapeCase {
  const char* what;
  Shape shape;
  Placement place;
  float ppu;
};

// The canvas's pixels after a half-clear backdrop and the shape, as raw bytes.
std::vector<unsigned char> drawn(const ShapeCase& c, ShapeWork work) {
  Canvas canvas(96, 64, c.ppu);
  for (int y = 0; y < canvas.height(); ++y)
    canvas.blend_run(0, canvas.width(), y, Rgba{0.1f, 0.2f, 0.3f, 0.5f});
  stage::sdl::draw_shape(canvas, c.shape, c.place, work);
  const auto& px = canvas.image().pixels;
  std::vector<unsigned char> bytes(px.size() * sizeof(Rgba));
  std::memcpy(bytes.data(), px.data(), bytes.size());
  return bytes;
}

Shape ellipse(float w, float h, float outline = 0) {
  Shape s;
  s.kind = ShapeKind::Ellipse;
  s.width = w;
  s.height = h;
  s.fill = Rgba{0.8f, 0.4f, 0.2f, 1.0f};
  if (outline > 0) {
    s.outline = Rgba{0.05f, 0.05f, 0.1f, 1.0f};
    s.outline_width = outline;
  }
  return s;
}

Shape circle(float d) {
  Shape s = ellipse(d, d);
  s.kind = ShapeKind::Circle;
  return s;
}

TEST(RasterShape, TheQuickWayGivesEveryPixelTheBitsOfTheFullWay) {
  Placement plain;
  Placement turned;
  turned.rotation = 33;
  Placement stretched;
  stretched.scale_x = 1.7f;
  stretched.scale_y = 0.6f;
  Placement off_centre;
  off_centre.offset_x = 0.37f;
  off_centre.offset_y = -0.21f;
  Placement tinted_turned = turned;
  tinted_turned.tint = Rgba{0.5f, 0.5f, 0.5f, 0.5f};
  Placement spilling;  // most of it beyond the canvas
  spilling.offset_x = 0.9f;
  Shape see_through = ellipse(0.7f, 0.4f, 0.05f);
  see_through.fill = Rgba{0.3f, 0.1f, 0.0f, 0.3f};
  const ShapeCase cases[] = {
      {"wide ellipse", ellipse(0.8f, 0.3f), plain, 100},
      {"tall ellipse with an outline", ellipse(0.25f, 0.55f, 0.04f), plain, 100},
      {"thick outline, no fill left", ellipse(0.3f, 0.2f, 0.2f), plain, 100},
      {"turned ellipse", ellipse(0.7f, 0.35f, 0.03f), turned, 100},
      {"stretched circle", circle(0.4f), stretched, 100},
      {"turned circle", circle(0.5f), turned, 100},
      {"off the pixel grid", ellipse(0.61f, 0.29f), off_centre, 100},
      {"tinted and turned", ellipse(0.5f, 0.3f, 0.02f), tinted_turned, 100},
      {"see-through fill", see_through, plain, 100},
      {"tiny, at few pixels a unit", ellipse(0.3f, 0.2f), plain, 12},
      {"a pixel or two", ellipse(0.02f, 0.015f), plain, 100},
      {"large, at many pixels a unit", ellipse(0.09f, 0.05f), off_centre, 1400},
      {"beyond the canvas", ellipse(2.5f, 1.5f, 0.1f), spilling, 60},
  };
  for (const ShapeCase& c : cases) {
    const auto quick = drawn(c, ShapeWork::Quick);
    const auto full = drawn(c, ShapeWork::EveryPixel);
    EXPECT_TRUE(quick == full) << c.what;
  }
}

TEST(RasterShape, AnEllipseCoversItsInsideAndLeavesItsOutside) {
  // A guard on the reference itself: a wide ellipse centred on the canvas.
  const ShapeCase c{"wide", ellipse(0.8f, 0.3f), Placement{}, 100};
  Canvas canvas(96, 64, c.ppu);
  stage::sdl::draw_shape(canvas, c.shape, c.place);
  const Rgba centre = canvas.image().at(48, 32);
  const Rgba corner = canvas.image().at(2, 2);
  const Rgba end = canvas.image().at(48 + 38, 32);  // 0.38 units out along the long axis
  EXPECT_FLOAT_EQ(centre.a, 1.0f);
  EXPECT_FLOAT_EQ(centre.r, 0.8f);
  EXPECT_FLOAT_EQ(corner.a, 0.0f);
  EXPECT_FLOAT_EQ(end.a, 1.0f);
}

}  // namespace
