/*
 * Checks the length first, then decodes every digit into a small array, and only then pairs digits
 * into bytes, so a bad character anywhere rejects the whole text.
 */
#include "engine/backend/sdl/color_parse.h"

#include <cstdint>

namespace stage::sdl {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<SDL_Color> parse_color(const std::string& text) {
  const size_t n = text.size();
  // The length, '#' included, picks the form and keeps the digits within the array of 8.
  if (n < 1 || text[0] != '#' || (n != 4 && n != 7 && n != 9)) return std::nullopt;
  int digits[8] = {};
  for (size_t i = 1; i < n; ++i) {
    digits[i - 1] = hex_digit(text[i]);
    if (digits[i - 1] < 0) return std::nullopt;
  }
  // The first digit is the high half: 'f' and '8' give 15 * 16 + 8 = 248.
  auto byte = [&](int hi, int lo) { return static_cast<Uint8>(hi * 16 + lo); };
  if (n == 4) {  // #rgb: each digit doubled, so #f80 is #ff8800
    return SDL_Color{byte(digits[0], digits[0]), byte(digits[1], digits[1]),
                     byte(digits[2], digits[2]), 255};
  }
  const Uint8 alpha = n == 9 ? byte(digits[6], digits[7]) : Uint8{255};
  return SDL_Color{byte(digits[0], digits[1]), byte(digits[2], digits[3]),
                   byte(digits[4], digits[5]), alpha};
}

}  // namespace stage::sdl
