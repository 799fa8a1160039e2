#pragma once
// Draws one frame of the world into the stage viewport of a renderer: every item of the draw
// list as textured triangles under its full world transform, then the particle bursts.
#include <SDL2/SDL_render.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/stage_view.h"
#include "engine/backend/sdl/text_cache.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/render/mask_regions.h"

namespace stage {
class World;
struct DrawItem;
class ParticleSystem;
}  // namespace stage

namespace stage::sdl {

class SceneDraw {
 public:
  SceneDraw(SDL_Renderer* renderer, const RasterFonts& fonts, const std::string& assets_dir);

  // Clears the whole output (bars included) and draws the world inside `viewport`; leaves
  // the renderer's viewport and clip set to the stage for overlays drawn after it.
  void draw(World& world, const Viewport& viewport);

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  int items_drawn() const { return items_drawn_; }

  // Two triangles over four corners (viewport pixels, in ring order), uv likewise.
  void quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
            SDL_Color color);

 private:
  void draw_item(const DrawItem& item, const StageView& view);
  // Draws the quad once per part of the stage its mask interaction leaves visible.
  void masked_quad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color,
                   MaskInteraction interaction);
  void draw_particles(const ParticleSystem& p, const StageView& view, double now);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  int items_drawn_ = 0;
  std::vector<MaskRect> masks_;  // this frame's sprite masks, viewport pixels
  SDL_Rect stage_clip_{};
};

SDL_Color to_sdl(const Color& c, float alpha_scale = 1);

}  // namespace stage::sdl
