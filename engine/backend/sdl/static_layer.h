#pragma once
// The bottom of a frame kept as a picture: the leading draw commands that have stayed the same
// for a while are drawn once into a texture the size of the output, and later frames start
// from a copy of it instead of clearing and drawing them again. The picture is made exactly as
// the frame itself would draw those commands (same pixel format, viewport, clip and order), so
// a frame that starts from it has the same pixels as one drawn from scratch.
//
// Whatever changes in the leading commands (a sprite, colour, place, turn or scale, an object
// switched on or off, the drawing order) changes the commands themselves, so the picture is
// only used while its commands are still the frame's first ones.
#include <SDL2/SDL_render.h>

#include <functional>
#include <vector>

#include "engine/backend/sdl/draw_command.h"
#include "engine/backend/sdl/letterbox.h"

namespace stage::sdl {

class StaticLayer {
 public:
  // `format`: the pixel format of what the renderer draws into.
  StaticLayer(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  using DrawFn = std::function<void(const DrawCommand&)>;

  // Keeps the picture in step with the frame: dropped once its commands are no longer the
  // frame's first ones, made anew when more leading commands (`settled`) have stayed put than
  // it holds. Returns how many of `commands` it holds.
  size_t update(const std::vector<DrawCommand>& commands, size_t settled, const Viewport& viewport,
                const DrawFn& draw);
  // Puts the picture (black where it holds nothing) over `part` of the output (viewport
  // pixels), or over the whole output, bars included, when `part` is null. Leaves the
  // renderer's viewport and clip on the stage.
  void restore(const Viewport& viewport, const SDL_Rect* part);

  size_t held() const { return key_.size(); }
  int made() const { return made_; }  // pictures made so far

  // Drops the picture (its textures may be gone).
  void clear();

 private:
  bool fits(const std::vector<DrawCommand>& commands, const Viewport& viewport, int w, int h) const;
  bool make(const std::vector<DrawCommand>& commands, size_t count, const Viewport& viewport, int w,
            int h, const DrawFn& draw);
  void clear_output(const Viewport& viewport);
  void on_stage(const Viewport& viewport);

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  Viewport viewport_;
  std::vector<DrawCommand> key_;
  int made_ = 0;
};

}  // namespace stage::sdl
