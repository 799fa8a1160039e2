#pragma once
// Draws one frame of the world into the stage viewport of a renderer: every item of the draw
// list as textured triangles under its full world transform, then the particle bursts.
//
// Only what the frame shows is rasterised for it: items out of the stage or fully transparent
// make no texture. The leading items that stay the same frame after frame are kept in a
// picture (see StaticLayer) that the next frames start from. Where the output keeps its pixels
// from one frame to the next, a frame mends only the parts that changed (see FrameRepair).
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/draw_command.h"
#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/stage_view.h"
#include "engine/backend/sdl/static_layer.h"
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
  // `output_format`: the pixel format the renderer draws into (a window's, a surface's), so
  // that the kept picture matches it byte for byte.
  SceneDraw(SDL_Renderer* renderer, const RasterFonts& fonts, const std::string& assets_dir,
            Uint32 output_format = SDL_PIXELFORMAT_ARGB8888);

  // Clears the whole output (bars included) and draws the world inside `viewport`; leaves
  // the renderer's viewport and clip set to the stage for overlays drawn after it.
  void draw(World& world, const Viewport& viewport);

  // Between frames: rasterises sprites of the running scenes (inactive objects and particle
  // bursts included), in the look each renderer has now (greyed or not), that no frame has
  // needed yet, until `budget_ms` have passed. Returns how many it made; 0 once everything is
  // made.
  int prepare(World& world, double budget_ms);

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  int items_drawn() const { return items_drawn_; }
  // Items of the last frame that came from the kept picture rather than being drawn.
  int items_kept() const { return items_kept_; }
  const StaticLayer& layer() const { return layer_; }
  // Off: every frame is drawn from scratch (to compare against).
  void keep_still_items(bool on) { keep_still_ = on; }
  // On: the output keeps what was drawn into it until the next frame, and nothing draws there
  // but this drawing and what goes through quad() and fill() (as a surface of our own does; a
  // window's back buffer does not). A frame then draws only what changed since the last.
  void set_output_kept(bool on) {
    output_kept_ = on;
    output_valid_ = false;
  }
  // Items drawn in the last frame, whether from scratch or to mend it.
  int items_redrawn() const { return items_redrawn_; }

  // Two triangles over four corners (viewport pixels, in ring order), uv likewise.
  void quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
            SDL_Color color);
  // A blended rectangle (viewport pixels) over the frame.
  void fill(const SDL_FRect& r, SDL_Color color);

 private:
  // The item as a command; false when it shows nothing on the stage.
  bool command_for(const DrawItem& item, const StageView& view, DrawCommand& out);
  // The whole-pixel parts of the stage the interaction leaves visible under this frame's masks.
  void mask_clips(MaskInteraction interaction, std::vector<SDL_Rect>& out) const;
  void run(const DrawCommand& c);
  // The quads of a particle burst, added to this frame's commands.
  void particle_commands(const ParticleSystem& p, const StageView& view, double now);
  // Notes a part of the output drawn over from outside the frame's commands.
  void mark(const SDL_Rect& r);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  StaticLayer layer_;
  std::vector<DrawCommand> commands_, previous_;
  std::vector<int> ages_;  // frames each command has stayed as it is
  int items_drawn_ = 0;
  int items_kept_ = 0;
  int items_redrawn_ = 0;
  bool keep_still_ = true;
  bool output_kept_ = false;
  bool output_valid_ = false;  // the output shows the last frame as `previous_` drew it
  Viewport output_viewport_;
  bool in_frame_ = false;         // drawing a command of the frame
  std::vector<SDL_Rect> marked_;  // drawn over from outside since the last frame
  std::vector<MaskRect> masks_;   // this frame's sprite masks, viewport pixels
  SDL_Rect stage_clip_{};
};

SDL_Color to_sdl(const Color& c, float alpha_scale = 1);

}  // namespace stage::sdl
