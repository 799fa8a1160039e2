/*
 * Keeps one white text texture per owner and slot, redone when the text or pixel size differs.
 * Each lookup marks its entry as used; the end of the frame destroys unmarked entries and clears
 * the marks on the rest, so it must run once after a frame's lookups.
 */
#include "engine/backend/sdl/text_cache.h"

#include "engine/backend/sdl/sprite_raster.h"
#include "engine/backend/sdl/texture_cache.h"

namespace stage::sdl {

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.t.texture != nullptr) SDL_DestroyTexture(e.t.texture);
}

const TextTexture& TextCache::get(const void* owner, int slot, const std::string& text,
                                  int pixel_size) {
  Entry& e = entries_[{owner, slot}];
  e.used = true;
  if (e.pixel_size == pixel_size && e.text == text) return e.t;
  if (e.t.texture != nullptr) SDL_DestroyTexture(e.t.texture);
  e.t = {};
  // Stored before rasterising, so text that fails is not tried again until it changes.
  e.text = text;
  e.pixel_size = pixel_size;
  SDL_Surface* s = rasterise_text(text, SDL_Color{255, 255, 255, 255}, pixel_size, fonts_);
  if (s != nullptr) {
    e.t.width = s->w;
    e.t.height = s->h;
    e.t.texture = texture_from_surface(renderer_, s);
    e.t.id = next_texture_id();
  }
  ++rasterised_;
  return e.t;
}

void TextCache::end_frame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      if (it->second.t.texture != nullptr) SDL_DestroyTexture(it->second.t.texture);
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace stage::sdl
