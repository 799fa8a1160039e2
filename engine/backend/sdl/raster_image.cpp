#include "engine/backend/sdl/raster_image.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {
namespace {

// Half the size in each direction, each texel the mean of (up to) 2 x 2 texels.
Image halve(const Image& src) {
  Image dst((src.width + 1) / 2, (src.height + 1) / 2);
  for (int y = 0; y < dst.height; ++y) {
    for (int x = 0; x < dst.width; ++x) {
      Rgba sum;
      int n = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx;
          const int sy = 2 * y + dy;
          if (sx < src.width && sy < src.height) {
            sum = sum + src.at(sx, sy);
            ++n;
          }
        }
      }
      dst.at(x, y) = sum * (1.0f / static_cast<float>(n));
    }
  }
  return dst;
}

// Texel (x, y), the nearest edge texel outside the image (its edge is cut by coverage).
inline Rgba texel(const Image& image, int x, int y) {
  return image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

// Bilinear sample at (u, v) in texel units, texel centres at half-integers.
inline Rgba sample(const Image& image, float u, float v) {
  const float fx = u - 0.5f;
  const float fy = v - 0.5f;
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  const int x0 = static_cast<int>(x0f);
  const int y0 = static_cast<int>(y0f);
  const float wx = fx - x0f;
  const float wy = fy - y0f;
  if (x0 >= 0 && y0 >= 0 && x0 + 1 < image.width && y0 + 1 < image.height) {
    // All four texels inside: the same sums, without the clamping.
    const Rgba* above = &image.pixels[static_cast<size_t>(y0) * image.width + x0];
    const Rgba* below = above + image.width;
    // Premultiplied, a clear texel is all zeros, and so is any mix of four of them.
    if (above[0].a == 0 && above[1].a == 0 && below[0].a == 0 && below[1].a == 0) return {};
    const Rgba top = above[0] * (1 - wx) + above[1] * wx;
    const Rgba bottom = below[0] * (1 - wx) + below[1] * wx;
    return top * (1 - wy) + bottom * wy;
  }
  const Rgba top = texel(image, x0, y0) * (1 - wx) + texel(image, x0 + 1, y0) * wx;
  const Rgba bottom = texel(image, x0, y0 + 1) * (1 - wx) + texel(image, x0 + 1, y0 + 1) * wx;
  return top * (1 - wy) + bottom * wy;
}

}  // namespace

ImagePaint::ImagePaint(std::shared_ptr<const Image> image, float width, float height,
                       const Placement& placement, const Rgba& color, float ppu)
    : w_(width * placement.scale_x),  // signed: negative mirrors
      h_(height * placement.scale_y),
      placement_(placement),
      multiplier_(color * placement.tint) {
  if (!image || image->empty() || !(std::abs(w_) * ppu > 0.0f) || !(std::abs(h_) * ppu > 0.0f))
    return;
  // Shrink by halves until at most two texels fall on one pixel, so bilinear sampling does
  // not skip detail.
  while (image->width > 1 || image->height > 1) {
    const float tx = image->width / (std::abs(w_) * ppu);
    const float ty = image->height / (std::abs(h_) * ppu);
    if (std::max(tx, ty) < 2.0f) break;
    image = std::make_shared<const Image>(halve(*image));
  }
  level_ = std::move(image);
}

void ImagePaint::paint(Canvas& canvas) const {
  if (!level_) return;
  const Image& level = *level_;
  const float ppu = canvas.pixels_per_unit();
  const float w = w_, h = h_;
  const Placement& placement = placement_;
  const PixelBox box = canvas.pixels_under(placement, std::abs(w) * 0.5f, std::abs(h) * 0.5f, 1.0f);
  const Canvas::Turn turn = Canvas::turn_of(placement);
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      const Point p = canvas.to_layer(placement, turn, x, y);
      // The picture's own edge gets the same one-pixel soft edge as the shapes.
      const float outside =
          std::max(std::abs(p.x) - std::abs(w) * 0.5f, std::abs(p.y) - std::abs(h) * 0.5f);
      const float cover = std::clamp(0.5f - outside * ppu, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const float u = (p.x / w + 0.5f) * level.width;
      const float v = (0.5f - p.y / h) * level.height;
      const Rgba src = sample(level, u, v) * multiplier_ * cover;
      if (src.a > 0.0f) canvas.blend(x, y, src);
    }
  }
}

Image crop_to_content(const Image& image) {
  constexpr float kVisible = 1.0f / 255.0f;
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a >= kVisible) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) return {};
  Image out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(x0 + x, y0 + y);
  }
  return out;
}

}  // namespace stage::sdl
