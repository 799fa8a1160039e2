/*
 * Draws one frame into a surface in memory and saves it as a PNG. The surface is the renderer's
 * target, so it is made first and freed last; the caches and the overlay live in an inner block
 * that ends before the renderer is destroyed.
 */
#include "engine/backend/sdl/screenshot.h"

#include <SDL2/SDL.h>

#include "engine/backend/sdl/overlay_draw.h"
#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"

namespace stage::sdl {

bool save_screenshot(World& world, const RasterFonts& fonts, int width, int height,
                     const std::string& path, std::string& error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
            " picture: " + SDL_GetError();
    return false;
  }
  // Set before any texture exists, because SDL reads this hint for smooth scaling when a texture
  // is created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  bool ok = renderer != nullptr;
  if (!ok) error = std::string("no software renderer: ") + SDL_GetError();
  if (ok) {
    {
      // Textures belong to the renderer: these caches go before it does.
      SceneDraw scene(renderer, fonts, world.catalogues().assets_dir(), surface->format->format);
      const Viewport stage = letterbox(width, height);
      scene.draw(world, stage);
      OverlayDraw overlay(scene);
      overlay.draw(world, stage);
      // SDL may batch draw calls; this carries them out while their textures still exist.
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    std::string why;
    if (!write_png(surface, path, why)) {
      error = "cannot write '" + path + "': " + why;
      ok = false;
    }
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace stage::sdl
