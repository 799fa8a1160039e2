#include "engine/backend/sdl/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace stage::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

float radians(float degrees) {
  return degrees * kPi / 180.0f;
}

// Clamps in float before converting, so far-off or non-finite values cannot overflow an int.
int to_index(float v, int limit) {
  if (!(v >= 0.0f)) return 0;
  return v >= static_cast<float>(limit) ? limit : static_cast<int>(v);
}

}  // namespace

Rgba premultiplied(const SDL_Color& c) {
  const float a = c.a / 255.0f;
  return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

Image image_from_surface(SDL_Surface* surface) {
  if (surface == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* row =
        static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* px = row + 4 * x;
      image.at(x, y) = premultiplied(SDL_Color{px[0], px[1], px[2], px[3]});
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

namespace {

// Rounds half away from zero, as lround does, without its cost per channel.
Uint8 channel(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  if (!(x >= 0.0f)) return 0;
  const int whole = static_cast<int>(x);
  return static_cast<Uint8>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

// One premultiplied pixel as straight RGBA bytes.
void straight_bytes(const Rgba& p, Uint8* px) {
  if (p.a <= 0.0f) {
    px[0] = px[1] = px[2] = px[3] = 0;
  } else if (p.a == 1.0f) {  // opaque: dividing by one changes nothing
    px[0] = channel(p.r);
    px[1] = channel(p.g);
    px[2] = channel(p.b);
    px[3] = 255;
  } else {
    px[0] = channel(p.r / p.a);
    px[1] = channel(p.g / p.a);
    px[2] = channel(p.b / p.a);
    px[3] = channel(p.a);
  }
}

}  // namespace

void straight_rgba(const Image& image, Uint8* out, int pitch) {
  // Shapes leave long runs of one colour: a pixel like the one before it takes its bytes.
  // Alike means the same bits (equal values with other bits, like -0 and 0, make the same
  // bytes anyway).
  Rgba last{-1, -1, -1, -1};
  Uint8 last_bytes[4] = {0, 0, 0, 0};
  Uint32 word = 0;
  for (int y = 0; y < image.height; ++y) {
    Uint8* row = out + static_cast<ptrdiff_t>(y) * pitch;
    const Rgba* src = &image.pixels[static_cast<size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      if (std::memcmp(&src[x], &last, sizeof(Rgba)) != 0) {
        straight_bytes(src[x], last_bytes);
        std::memcpy(&word, last_bytes, sizeof word);
        last = src[x];
      }
      std::memcpy(row + 4 * x, &word, sizeof word);
    }
  }
}

namespace {
// The pixels of the canvas made last, kept for the next (one canvas is made at a time).
std::vector<Rgba>& spare_pixels() {
  static std::vector<Rgba> spare;
  return spare;
}
}  // namespace

Canvas::Canvas(int width, int height, float pixels_per_unit, int band_rows)
    : width_(width), height_(height), ppu_(pixels_per_unit) {
  image_.pixels = std::move(spare_pixels());
  start_band(0, band_rows < 0 ? height : band_rows);
}

void Canvas::start_band(int first_row, int rows) {
  band_top_ = first_row;
  image_.width = width_;
  image_.height = rows;
  image_.pixels.assign(static_cast<size_t>(width_) * rows, Rgba{});
}

Canvas::~Canvas() {
  spare_pixels() = std::move(image_.pixels);
}

Canvas::Turn Canvas::turn_of(const Placement& p) {
  return {std::cos(radians(p.rotation)), std::sin(radians(p.rotation))};
}

PixelBox Canvas::pixels_under(const Placement& p, float hx, float hy, float margin) const {
  const float c = std::cos(radians(p.rotation));
  const float s = std::sin(radians(p.rotation));
  // Half extents of the rotated rectangle, in pixels.
  const float ex = (std::abs(c * hx) + std::abs(s * hy)) * ppu_ + margin;
  const float ey = (std::abs(s * hx) + std::abs(c * hy)) * ppu_ + margin;
  const float cx = width() * 0.5f + p.offset_x * ppu_;
  const float cy = height() * 0.5f - p.offset_y * ppu_;
  PixelBox box;
  box.x0 = to_index(std::floor(cx - ex), width());
  box.x1 = to_index(std::ceil(cx + ex), width());
  box.y0 = to_index(std::floor(cy - ey), height());
  box.y1 = to_index(std::ceil(cy + ey), height());
  box.y0 = std::clamp(box.y0, band_top_, band_top_ + image_.height);
  box.y1 = std::clamp(box.y1, band_top_, band_top_ + image_.height);
  return box;
}

}  // namespace stage::sdl
