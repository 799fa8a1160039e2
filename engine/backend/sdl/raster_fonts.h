#pragma once

// The fonts the sprite rasteriser draws with: the colour emoji font, opened at its one bitmap
// size, and the text font, opened per pixel size with a few sizes kept open.

#include <SDL2/SDL_ttf.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stage::sdl {

struct Image;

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

  // A glyph picture already made for `glyphs` (an emoji's visible part), or null; kept()
  // keeps one, the oldest going first past a few megabytes. Many sprites share their emoji.
  std::shared_ptr<const Image> kept_glyph(const std::string& glyphs) const;
  void keep_glyph(const std::string& glyphs, std::shared_ptr<const Image> picture) const;

 private:
  static constexpr size_t kKeptGlyphPixels = 1 << 18;  // 4 MB of premultiplied floats
  static constexpr size_t kCachedSizes = 8;

  void close();

  TTF_Font* emoji_ = nullptr;
  std::string text_path_;
  bool started_ttf_ = false;
  mutable std::vector<std::pair<int, TTF_Font*>> text_;  // least recently used first
  mutable std::map<std::string, std::shared_ptr<const Image>> glyphs_;
  mutable std::deque<std::string> glyph_order_;  // oldest first
  mutable size_t glyph_pixels_ = 0;
};

}  // namespace stage::sdl
