#pragma once
// Catalogue sprites as textures of one renderer. Each sprite is rasterised from its layers the
// first time it is drawn, at the pixels-per-unit of the current stage size, and kept; its
// greyed look (see grey_look.h) is a texture of its own, made the first time it is drawn
// greyed and kept beside the other, so switching a look costs nothing after its first frame.
// When the stage grows or shrinks a lot (a resize, fullscreen) the cache starts again at the
// new density; small changes reuse what is there, scaled by the renderer.
//
// No atlas: SDL_RenderGeometry draws one texture per call and the renderer's own batching
// already merges runs of the same texture, so packing saved nothing measurable here.
#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/raster_fonts.h"
#include "engine/data/catalogues.h"

namespace stage::sdl {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;  // owned by the cache; nullptr when the sprite failed
  int width = 0, height = 0;
  uint64_t id = 0;  // unique to these pixels: a texture made again gets a new one
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const RasterFonts& fonts, std::string assets_dir);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Drops everything when ppu is far from the density the cache was made at.
  void set_pixels_per_unit(float ppu);
  float pixels_per_unit() const { return ppu_; }

  // The sprite's texture in its own colours or greyed, rasterised on first use. A sprite that
  // cannot be rasterised logs one error naming it and draws nothing.
  const SpriteTexture& get(const Sprite& sprite, bool greyed = false);
  // Whether get() would find that look made already (or already failed).
  bool has(const Sprite& sprite, bool greyed = false) const;

  int size() const { return static_cast<int>(textures_.size()); }
  int rasterised() const { return rasterised_; }  // since the cache was made

 private:
  void clear();
  SDL_Renderer* renderer_;
  const RasterFonts& fonts_;
  std::string assets_dir_;
  float ppu_ = 0;
  struct Entry {
    std::string path;  // the catalogue's sprite at this address, checked on every lookup
    SpriteTexture t;
  };
  struct Look {
    const Sprite* sprite;
    bool greyed;
    bool operator==(const Look& o) const { return sprite == o.sprite && greyed == o.greyed; }
  };
  struct LookHash {
    size_t operator()(const Look& l) const {
      return std::hash<const Sprite*>()(l.sprite) ^ static_cast<size_t>(l.greyed);
    }
  };
  std::unordered_map<Look, Entry, LookHash> textures_;
  std::set<std::string> reported_;
  int rasterised_ = 0;
};

// A new texture from a surface (freed here), with alpha blending; nullptr when SDL fails.
SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* surface);
// The same from RGBA32 bytes with straight alpha.
SDL_Texture* texture_from_rgba(SDL_Renderer* renderer, const Uint8* rgba, int width, int height,
                               int pitch);
// A number never handed out before, for a texture just made.
uint64_t next_texture_id();

}  // namespace stage::sdl
