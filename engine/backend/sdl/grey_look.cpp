/*
 * Greys pixels and tint colours with the same luminance weights, but fades only the pixels toward
 * the light grey.
 */
#include "engine/backend/sdl/grey_look.h"

#include <cmath>

namespace stage::sdl {
namespace {

// How far each grey goes toward the light grey, and that grey's level.
constexpr float kFade = 0.45f;
constexpr float kLightGrey = 190.0f;

float luminance(float r, float g, float b) {
  return 0.299f * r + 0.587f * g + 0.114f * b;
}

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(v < 0 ? 0 : v > 255 ? 255 : v));
}

}  // namespace

void grey_out(Uint8* rgba, int width, int height, int pitch) {
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may exceed width * 4, so each row starts from it.
    Uint8* p = rgba + static_cast<long>(y) * pitch;
    for (int x = 0; x < width; ++x, p += 4) {
      const float grey = luminance(p[0], p[1], p[2]);
      // A grey of 50 becomes 50 + 140 * 0.45 = 113; p[3], the alpha, is untouched.
      p[0] = p[1] = p[2] = byte(grey + (kLightGrey - grey) * kFade);
    }
  }
}

SDL_Color greyed_tint(SDL_Color c) {
  const Uint8 grey = byte(luminance(c.r, c.g, c.b));
  return {grey, grey, grey, c.a};
}

}  // namespace stage::sdl
