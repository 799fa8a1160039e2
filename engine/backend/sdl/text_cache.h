#pragma once
// Text as textures, one per owner (a text mesh, a label of the ads overlay): rasterised in
// white (colour is applied when drawing) and made again only when the text or its pixel size
// changes. Owners not drawn in a frame lose their texture at the end of it.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/backend/sdl/raster_fonts.h"

namespace stage::sdl {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // nullptr for text that cannot be drawn
  int width = 0, height = 0;
  uint64_t id = 0;  // unique to these pixels: a texture made again gets a new one
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, const RasterFonts& fonts)
      : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `owner` and `slot` name the texture; the same pair with the same text and size gives the
  // texture made before.
  const TextTexture& get(const void* owner, int slot, const std::string& text, int pixel_size);
  void end_frame();

  int rasterised() const { return rasterised_; }

 private:
  struct Entry {
    std::string text;
    int pixel_size = 0;
    TextTexture t;
    bool used = false;
  };
  SDL_Renderer* renderer_;
  const RasterFonts& fonts_;
  std::map<std::pair<const void*, int>, Entry> entries_;
  int rasterised_ = 0;
};

}  // namespace stage::sdl
