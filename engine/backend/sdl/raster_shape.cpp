#include "engine/backend/sdl/raster_shape.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {
namespace {

// std::hypot for floats, worked out as the C library does (in double, then rounded: the same
// bits), without the call's cost in the loops over every pixel.
float hypot2(float x, float y) {
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

// Signed distance from p to a box of half extents (hx, hy) with corners rounded by r.
float rounded_box_distance(Point p, float hx, float hy, float r) {
  const float qx = std::abs(p.x) - (hx - r);
  const float qy = std::abs(p.y) - (hy - r);
  // hypot of a zero and a length is that length exactly; only corners need the full call.
  const float mx = std::max(qx, 0.0f), my = std::max(qy, 0.0f);
  const float outside = mx == 0.0f ? my : my == 0.0f ? mx : hypot2(mx, my);
  const float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - r;
}

// Signed distance to an axis-aligned ellipse of semi-axes (a, b): exact for a circle, and a
// first-order estimate otherwise, which is accurate where it matters, near the edge.
float ellipse_distance(Point p, float a, float b) {
  if (a == b) return hypot2(p.x, p.y) - a;
  const float k0 = hypot2(p.x / a, p.y / b);
  const float k1 = hypot2(p.x / (a * a), p.y / (b * b));
  if (k1 <= 0.0f) return -std::min(a, b);
  return k0 * (k0 - 1.0f) / k1;
}

// Coverage of a pixel whose centre lies `d` pixels outside an edge.
float coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Where an ellipse's pixels are certainly clear or certainly whole fill, from q, the square of
// the pixel's ellipse radius k (1 on the edge). With m the shorter semi-axis, the distance
// estimate d is at least (k - 1) m outside and at most -(1 - k) m inside, so a pixel whose k puts
// it more than half a pixel out has no coverage, and one more than half a pixel plus the
// outline in has the fill alone. The margins (a hundredth of a pixel, and 1e-5 of q) are far
// wider than the rounding of either computation for shapes up to kLargest pixels.
struct EllipseZones {
  bool on = false;
  float ia2 = 0, ib2 = 0;  // 1 / a^2, 1 / b^2
  float clear_q = 0;       // at or beyond: clear
  float fill_q = -1;       // at or within: whole fill
  static constexpr float kLargest = 4096;

  EllipseZones(float a, float b, float ppu, float outline_px) {
    const float m_px = std::min(a, b) * ppu;
    if (!(m_px > 0.0f) || m_px > kLargest) return;
    constexpr float kSlack = 0.01f;
    on = true;
    ia2 = 1.0f / (a * a);
    ib2 = 1.0f / (b * b);
    const float k_clear = 1.0f + (0.5f + kSlack) / m_px;
    clear_q = k_clear * k_clear * (1.0f + 1e-5f);
    const float k_fill = 1.0f - (0.5f + outline_px + kSlack) / m_px;
    if (k_fill > 0.0f) fill_q = k_fill * k_fill * (1.0f - 1e-5f);
  }
  float q(Point p) const { return p.x * p.x * ia2 + p.y * p.y * ib2; }
};

}  // namespace

void draw_shape(Canvas& canvas, const Shape& shape, const Placement& placement, ShapeWork work) {
  const float sx = std::abs(placement.scale_x);
  const float sy = std::abs(placement.scale_y);
  float hx = shape.width * 0.5f * sx;
  float hy = shape.height * 0.5f * sy;
  if (shape.kind == ShapeKind::Circle) {
    const float r = std::min(shape.width, shape.height) * 0.5f;
    hx = r * sx;
    hy = r * sy;
  }
  if (hx <= 0.0f || hy <= 0.0f) return;
  const float even_scale = std::min(sx, sy);
  const float radius = std::clamp(shape.radius * even_scale, 0.0f, std::min(hx, hy));
  const float ppu = canvas.pixels_per_unit();
  const float outline_px = shape.outline ? shape.outline_width * even_scale * ppu : 0.0f;
  const Rgba fill = shape.fill * placement.tint;
  const Rgba outline = shape.outline ? *shape.outline * placement.tint : Rgba{};

  const PixelBox box = canvas.pixels_under(placement, hx, hy, 1.0f);
  const Canvas::Turn turn = Canvas::turn_of(placement);
  // Coverage of the whole shape and of its fill alone at pixel (x, y).
  auto cover = [&](int x, int y, float& outer, float& inner) {
    const Point p = canvas.to_layer(placement, turn, x, y);
    float d = 0;
    switch (shape.kind) {
      case ShapeKind::Rect:
        d = rounded_box_distance(p, hx, hy, 0.0f);
        break;
      case ShapeKind::RoundedRect:
        d = rounded_box_distance(p, hx, hy, radius);
        break;
      case ShapeKind::Circle:
      case ShapeKind::Ellipse:
        d = ellipse_distance(p, hx, hy);
        break;
    }
    const float d_px = d * ppu;
    outer = coverage(d_px);
    // The outline is the band between the edge and outline_px inside it; the fill is the rest.
    inner = outline_px > 0.0f ? coverage(d_px + outline_px) : outer;
  };
  // Shades pixel (x, y); true when it is wholly fill, deep inside the shape.
  auto shade = [&](int x, int y) {
    float outer = 0, inner = 0;
    cover(x, y, outer, inner);
    if (outer <= 0.0f) return false;
    canvas.blend(x, y, fill * inner + outline * (outer - inner));
    return outer == 1.0f && inner == 1.0f;
  };

  // Unturned, a rectangle's or a circle's distance grows with |x| along a row, so the pixels
  // that are wholly fill form one run: only the ends of each row are worked out, the run between
  // them gets the fill colour, just as each of its pixels would.
  const bool runs = turn.c == 1.0f && turn.s == 0.0f &&
                    (shape.kind == ShapeKind::Rect || shape.kind == ShapeKind::RoundedRect ||
                     (shape.kind == ShapeKind::Circle && hx == hy));
  const bool elliptic = shape.kind == ShapeKind::Circle || shape.kind == ShapeKind::Ellipse;
  const EllipseZones zones = work == ShapeWork::Quick && elliptic
                                 ? EllipseZones(hx, hy, ppu, outline_px)
                                 : EllipseZones(0.0f, 0.0f, 0.0f, 0.0f);
  // What shade() blends where both coverages are 1, worked out the same way.
  const float one = 1.0f;
  const Rgba whole = fill * one + outline * (one - one);
  for (int y = box.y0; y < box.y1; ++y) {
    if (!runs || work == ShapeWork::EveryPixel) {
      for (int x = box.x0; x < box.x1; ++x) {
        if (zones.on) {
          const float q = zones.q(canvas.to_layer(placement, turn, x, y));
          if (q >= zones.clear_q) continue;
          if (q <= zones.fill_q) {
            canvas.blend(x, y, whole);
            continue;
          }
        }
        shade(x, y);
      }
      continue;
    }
    int left = box.x0;
    while (left < box.x1 && !shade(left, y)) ++left;
    if (left == box.x1) continue;
    int right = box.x1 - 1;
    while (right > left && !shade(right, y)) --right;
    canvas.blend_run(left + 1, right, y, fill);
  }
}

}  // namespace stage::sdl
