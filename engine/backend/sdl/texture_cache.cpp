/*
 * Turns catalogue sprites into textures on first request and keeps them by sprite address and
 * look. A request rasterises the layers at the current density, greys a copy of the pixels if
 * asked, and uploads the result. A large enough density change empties the cache, so textures are
 * made again as they are next requested. The helpers for uploading and numbering textures also
 * serve text.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/grey_look.h"
#include "engine/backend/sdl/sprite_raster.h"
#include "engine/core/log.h"
#include "engine/data/quoted_text.h"

namespace stage::sdl {
namespace {

// Largest side of a sprite texture: beyond this the sprite is drawn scaled up.
constexpr float kMaxTextureSide = 2048;
// Density change that makes the cache start again.
constexpr float kRebuildRatio = 1.3f;

}  // namespace

SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  // Freed whether or not the texture was made, so the caller must not touch the surface
  // afterwards.
  SDL_FreeSurface(surface);
  if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* texture_from_rgba(SDL_Renderer* renderer, const Uint8* rgba, int width, int height,
                               int pitch) {
  // RGBA32, as a texture made from an RGBA32 surface would be: the same pixels when drawn.
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t == nullptr) return nullptr;
  if (SDL_UpdateTexture(t, nullptr, rgba, pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

uint64_t next_texture_id() {
  static uint64_t last = 0;
  // Counts from 1, which leaves 0 as the id of an entry that has no pixels.
  return ++last;
}

TextureCache::TextureCache(SDL_Renderer* renderer, const RasterFonts& fonts, std::string assets_dir)
    : renderer_(renderer), fonts_(fonts), assets_dir_(std::move(assets_dir)) {}

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  for (auto& [sprite, e] : textures_)
    if (e.t.texture != nullptr) SDL_DestroyTexture(e.t.texture);
  textures_.clear();
}

void TextureCache::set_pixels_per_unit(float ppu) {
  if (ppu <= 0) return;
  // From a density of 100, values between about 77 and 130 keep the cache; 130 itself or 76 starts
  // it again. ppu_ stays at the old value when kept, so small steps add up until they cross the
  // limit.
  if (ppu_ > 0 && ppu < ppu_ * kRebuildRatio && ppu * kRebuildRatio > ppu_) return;
  clear();
  ppu_ = ppu;
}

bool TextureCache::has(const Sprite& sprite, bool greyed) const {
  auto hit = textures_.find({&sprite, greyed});
  return hit != textures_.end() && hit->second.path == sprite.path;
}

const SpriteTexture& TextureCache::get(const Sprite& sprite, bool greyed) {
  auto hit = textures_.find({&sprite, greyed});
  // The path is compared too, because a different sprite may now live at the same address.
  if (hit != textures_.end() && hit->second.path == sprite.path) return hit->second.t;
  Entry& slot = textures_[{&sprite, greyed}];
  if (slot.t.texture != nullptr) SDL_DestroyTexture(slot.t.texture);
  // Recorded before rasterising, so a sprite that fails also counts as made and is not retried on
  // every draw.
  slot = {sprite.path, {}};
  SpriteTexture& entry = slot.t;
  float longest = std::max(sprite.size.x, sprite.size.y);
  // A sprite 40 units long at density 100 would need 4000 pixels, so it drops to 2048 / 40 = 51.2.
  // The 0.01 floor avoids dividing by zero for a sprite without size.
  float ppu = std::min(ppu_ > 0 ? ppu_ : 100.0f, kMaxTextureSide / std::max(longest, 0.01f));
  nlohmann::json description = {{"size", {sprite.size.x, sprite.size.y}},
                                {"layers", sprite.layers}};
  std::string error;
  std::vector<Uint8> grey;
  const auto upload = [&](const Uint8* rgba, int width, int height, int pitch) {
    entry.width = width;
    entry.height = height;
    if (greyed) {
      // The source bytes are read-only and valid only during this call, so greying works on a copy
      // of whole rows, pitch included.
      grey.assign(rgba, rgba + static_cast<size_t>(pitch) * height);
      grey_out(grey.data(), width, height, pitch);
      rgba = grey.data();
    }
    entry.texture = texture_from_rgba(renderer_, rgba, width, height, pitch);
  };
  if (!rasterise_sprite_rgba(description, ppu, fonts_, assets_dir_, upload, error)) {
    // True only the first time a path is inserted; clearing the textures leaves this set alone, so
    // a rebuild does not repeat the message.
    if (reported_.insert(sprite.path).second)
      log_error(assets_dir_ + "/sprites.json: sprite " + quote(sprite.path) +
                " cannot be drawn: " + error);
    return entry;
  }
  entry.id = next_texture_id();
  if (entry.texture == nullptr && reported_.insert(sprite.path).second)
    log_error(assets_dir_ + "/sprites.json: sprite " + quote(sprite.path) +
              ": no texture: " + SDL_GetError());
  ++rasterised_;
  return entry;
}

}  // namespace stage::sdl
