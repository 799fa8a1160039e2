#pragma once

// The fonts the sprite rasteriser draws with: the colour emoji font, opened at its one bitmap
// size, and the text font, opened per pixel size with a few sizes kept open.

#include <SDL2/SDL_ttf.h>

#include <string>
#include <utility>
#include <vector>

namespace stage::sdl {

class RasterFonts {
 public:
  // Noto Color Emoji holds bitmaps of one size; SDL_ttf opens it only at that size.
  static constexpr int kEmojiPixelSize = 109;
  static constexpr int kLargestTextSize = 1024;

  RasterFonts() = default;
  ~RasterFonts();
  RasterFonts(const RasterFonts&) = delete;
  RasterFonts& operator=(const RasterFonts&) = delete;

  // Opens both fonts (starting SDL_ttf if nobody has). Sprites' text layers and text meshes
  // use the text font, which is meant to be Comic Neue Bold. On failure `error` names the
  // font file and no font stays open.
  bool open(const std::string& emoji_path, const std::string& text_path, std::string& error);

  TTF_Font* emoji() const { return emoji_; }

  // The text font at `pixel_size` (1..kLargestTextSize), opened on first use; nullptr when
  // the size is out of range, no text font was opened, or SDL_ttf fails. The handle stays
  // valid until the next call (a call may close the least recently used size).
  TTF_Font* text(int pixel_size) const;

 private:
  static constexpr size_t kCachedSizes = 8;

  void close();

  TTF_Font* emoji_ = nullptr;
  std::string text_path_;
  bool started_ttf_ = false;
  mutable std::vector<std::pair<int, TTF_Font*>> text_;  // least recently used first
};

}  // namespace stage::sdl
