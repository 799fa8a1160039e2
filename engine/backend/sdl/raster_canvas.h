#pragma once

// The drawing surface the sprite rasteriser composites layers into: premultiplied float RGBA,
// plus the mapping from canvas pixels into a layer's own frame.

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <vector>

namespace stage::sdl {

// Premultiplied colour, each channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba premultiplied(const SDL_Color& c);
inline Rgba operator*(const Rgba& p, const Rgba& q) {
  return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
inline Rgba operator*(const Rgba& p, float k) {
  return {p.r * k, p.g * k, p.b * k, p.a * k};
}
inline Rgba operator+(const Rgba& p, const Rgba& q) {
  return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Rgba kWhite{1, 1, 1, 1};

// A picture in premultiplied colour.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}
  bool empty() const { return pixels.empty(); }
  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Copies any SDL surface into an Image (empty when the surface cannot be converted).
Image image_from_surface(SDL_Surface* surface);

// The image as RGBA32 bytes with straight alpha, rows `pitch` bytes apart.
void straight_rgba(const Image& image, Uint8* out, int pitch);

struct Point {
  float x = 0, y = 0;
};

// Canvas pixel range [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// How a layer sits on its sprite. Offsets are world units from the sprite centre, y up;
// rotation is in degrees, counter-clockwise about the layer's centre.
struct Placement {
  float offset_x = 0, offset_y = 0;
  float scale_x = 1, scale_y = 1;
  float rotation = 0;
  Rgba tint = kWhite;
};

// A sprite's picture being drawn. Only one band of its rows is held at a time: every layer
// is drawn into the band, then the next band is started. A band that fits the processor's
// cache makes a large sprite several times quicker than one picture of it all, and each
// pixel still gets exactly the same layers in the same order.
class Canvas {
 public:
  // Holding its first `band_rows` rows (all of them unless given), cleared to transparent.
  // The pixels of the last canvas are reused: fresh memory costs more to touch than to clear.
  Canvas(int width, int height, float pixels_per_unit, int band_rows = -1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  float pixels_per_unit() const { return ppu_; }
  // Holds rows [first_row, first_row + rows) from now on, cleared to transparent.
  void start_band(int first_row, int rows);
  int band_top() const { return band_top_; }
  // The band's pixels: width() x the band's rows.
  const Image& image() const { return image_; }

  // Source-over blend of a premultiplied colour onto pixel (x, y), a pixel of the band.
  void blend(int x, int y, const Rgba& src) {
    Rgba& dst = image_.at(x, y - band_top_);
    dst = src + dst * (1.0f - src.a);
  }

  // blend() of one colour onto pixels [x0, x1) of row y.
  void blend_run(int x0, int x1, int y, const Rgba& src) {
    if (x0 >= x1) return;
    const float keep = 1.0f - src.a;
    Rgba* px = &image_.at(x0, y - band_top_);
    // Opaque: what is under adds nothing (pixels are finite and not below zero), so the colour
    // is written as it is, the bits the blend would give.
    if (keep == 0.0f) {
      std::fill(px, px + (x1 - x0), src);
      return;
    }
    for (int i = 0, n = x1 - x0; i < n; ++i) px[i] = src + px[i] * keep;
  }

  // The layer's rotation as cosine and sine, worked out once for all of its pixels.
  struct Turn {
    float c = 1, s = 0;
  };
  static Turn turn_of(const Placement& p);

  // The centre of canvas pixel (x, y) in the layer's frame: world units with the layer's
  // offset and rotation undone, its scale not (so distances stay true to the pixels).
  Point to_layer(const Placement& p, int x, int y) const { return to_layer(p, turn_of(p), x, y); }
  Point to_layer(const Placement& p, const Turn& t, int x, int y) const {
    // Pixel centre in world units about the sprite centre, y up.
    const float wx = (x + 0.5f - width() * 0.5f) / ppu_ - p.offset_x;
    const float wy = (height() * 0.5f - (y + 0.5f)) / ppu_ - p.offset_y;
    return {t.c * wx + t.s * wy, -t.s * wx + t.c * wy};
  }

  // The pixels that a layer rectangle of half extents (hx, hy), given in the layer's frame,
  // can touch, grown by `margin` pixels and clipped to the canvas and its band.
  PixelBox pixels_under(const Placement& p, float hx, float hy, float margin) const;

 private:
  Image image_;
  int width_, height_;
  int band_top_ = 0;
  float ppu_;
};

}  // namespace stage::sdl
