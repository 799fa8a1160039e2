#pragma once
// Which parts of a frame must be drawn again when the output still holds the last frame.
//
// A frame is a base picture (the kept still items, or black) with live commands drawn over it
// in order. A pixel keeps last frame's value exactly when every command that can touch it is
// the same command at the same place in the list as before. So the parts to mend are the
// reaches of the commands that changed, came or went (before and now), plus anything drawn
// over the frame from outside it; every command of now that reaches into those parts is drawn
// again, and since it draws over its whole reach, that reach joins the parts too, until no
// further command is caught. Each part is restored from the base, then the caught commands
// are drawn in their order: the same pixels as drawing the whole frame afresh.
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <vector>

#include "engine/backend/sdl/draw_command.h"

namespace stage::sdl {

struct RepairPlan {
  bool whole = false;           // cheaper (or needed) to draw the whole frame again
  std::vector<SDL_Rect> parts;  // viewport pixels to restore from the base picture
  std::vector<size_t> redraw;   // indices into `now`, in drawing order
};

// Every pixel a command can touch (its corners' box, a pixel to spare on each side for the
// renderer's rounding and smoothing), clipped to the stage; empty when off it.
SDL_Rect reach_of(const DrawCommand& c, const SDL_Rect& stage);

// `before` and `now` are the frame's commands last time and this time; the first `base`
// of each are in the base picture (and the same). `marked` are parts drawn over from outside
// the frame since. Parts covering more than `whole_share` of the stage make the plan whole.
RepairPlan plan_repair(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                       size_t base, const std::vector<SDL_Rect>& marked, const SDL_Rect& stage,
                       double whole_share = 0.6);

}  // namespace stage::sdl
