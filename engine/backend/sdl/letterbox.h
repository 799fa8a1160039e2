#pragma once
// The 16:9 stage inside a window of any shape: the largest centred 16:9 rectangle, with bars
// left and right or above and below. Stage pixels have their origin at the bottom left of that
// rectangle, y up, as the engine's input and camera expect.
#include "engine/core/math.h"

namespace stage::sdl {

constexpr int kStageAspectW = 16;
constexpr int kStageAspectH = 9;

// In output pixels, origin top left.
struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Viewport&) const = default;
};

Viewport letterbox(int output_w, int output_h);

// An output pixel (top-left origin, y down) as a stage pixel. Points in the bars come out
// outside 0..w, 0..h; `inside` says whether it lay on the stage.
Vec2 output_to_stage(const Viewport& v, float x, float y, bool* inside = nullptr);

}  // namespace stage::sdl
