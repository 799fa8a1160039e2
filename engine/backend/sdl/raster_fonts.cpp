/*
 * Opens and closes the fonts and keeps two bounded caches: text fonts by pixel size, and finished
 * glyph pictures. open must succeed before text gives a font; close empties both caches and
 * forgets the text path, so text then returns null. The caches are mutable, so even const calls
 * change them, and a font handle from text can be closed by a later call.
 */
#include "engine/backend/sdl/raster_fonts.h"

#include <algorithm>

#include "engine/backend/sdl/raster_canvas.h"
#include "engine/data/quoted_text.h"

namespace stage::sdl {

RasterFonts::~RasterFonts() {
  close();
  // Fonts must be closed before SDL_ttf shuts down, and it is shut down only if this object
  // started it.
  if (started_ttf_) TTF_Quit();
}

void RasterFonts::close() {
  if (emoji_ != nullptr) TTF_CloseFont(emoji_);
  emoji_ = nullptr;
  for (auto& entry : text_) TTF_CloseFont(entry.second);
  text_.clear();
  text_path_.clear();
  glyphs_.clear();
  glyph_order_.clear();
  glyph_pixels_ = 0;
}

std::shared_ptr<const Image> RasterFonts::kept_glyph(const std::string& glyphs) const {
  const auto hit = glyphs_.find(glyphs);
  return hit == glyphs_.end() ? nullptr : hit->second;
}

// A null picture or a key already held is ignored, so each key stands once in glyph_order_.
// Lookups do not change that order: eviction goes by age, not use.
void RasterFonts::keep_glyph(const std::string& glyphs,
                             std::shared_ptr<const Image> picture) const {
  if (picture == nullptr || glyphs_.count(glyphs) != 0) return;
  glyph_pixels_ += picture->pixels.size();
  glyphs_[glyphs] = std::move(picture);
  glyph_order_.push_back(glyphs);
  // Sixteen 128 x 128 pictures fill the limit exactly; a seventeenth drops the oldest. The newest
  // stays even if it alone is over the limit.
  while (glyph_pixels_ > kKeptGlyphPixels && glyph_order_.size() > 1) {
    const auto oldest = glyphs_.find(glyph_order_.front());
    glyph_pixels_ -= oldest->second->pixels.size();
    glyphs_.erase(oldest);
    glyph_order_.pop_front();
  }
}

bool RasterFonts::open(const std::string& emoji_path, const std::string& text_path,
                       std::string& error) {
  close();
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
      return false;
    }
    started_ttf_ = true;
  }
  emoji_ = TTF_OpenFont(emoji_path.c_str(), kEmojiPixelSize);
  if (emoji_ == nullptr) {
    error = "cannot open the emoji font " + quote(emoji_path) + ": " + TTF_GetError();
    return false;
  }
  text_path_ = text_path;
  // Text sizes open lazily, so one is opened now to make a bad path fail here. The message is
  // built before close() clears the state.
  if (text(48) == nullptr) {
    error = "cannot open the text font " + quote(text_path) + ": " + TTF_GetError();
    close();
    return false;
  }
  return true;
}

TTF_Font* RasterFonts::text(int pixel_size) const {
  if (text_path_.empty() || pixel_size < 1 || pixel_size > kLargestTextSize) return nullptr;
  const auto hit = std::find_if(text_.begin(), text_.end(),
                                [&](const auto& entry) { return entry.first == pixel_size; });
  if (hit != text_.end()) {
    // With sizes [a, b, c], a hit on a gives [b, c, a], leaving the next one to close in front.
    std::rotate(hit, hit + 1, text_.end());  // now the most recently used
    return text_.back().second;
  }
  TTF_Font* font = TTF_OpenFont(text_path_.c_str(), pixel_size);
  if (font == nullptr) return nullptr;
  // Room is made only after the new font has opened, so a failure costs no cached size.
  if (text_.size() >= kCachedSizes) {
    TTF_CloseFont(text_.front().second);
    text_.erase(text_.begin());
  }
  text_.emplace_back(pixel_size, font);
  return font;
}

}  // namespace stage::sdl
