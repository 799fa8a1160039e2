/*
 * Compares two command lists index by index and works out which rectangles to restore and which
 * commands to draw again. The reaches of differing commands seed the parts, and the parts then
 * grow until no further command touches them. Parts are clipped to the stage and empty ones
 * dropped, so a change that lies wholly off the stage leads to no repair.
 */
#include "engine/backend/sdl/frame_repair.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {
namespace {

constexpr float kSpare = 2;  // pixels

bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  // Strict comparisons: boxes that only share an edge do not meet, such as x 0 to 10 beside x 10
  // to 20.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool meets_any(const SDL_Rect& r, const std::vector<SDL_Rect>& parts) {
  for (const SDL_Rect& p : parts)
    if (meets(r, p)) return true;
  return false;
}

SDL_Rect clipped(const SDL_Rect& r, const SDL_Rect& stage) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&r, &stage, &out)) return {0, 0, 0, 0};
  return out;
}

void add(std::vector<SDL_Rect>& parts, const SDL_Rect& r) {
  if (r.w > 0 && r.h > 0) parts.push_back(r);
}

}  // namespace

SDL_Rect reach_of(const DrawCommand& c, const SDL_Rect& stage) {
  float x0 = c.corners[0].x, x1 = x0, y0 = c.corners[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c.corners[i].x);
    x1 = std::max(x1, c.corners[i].x);
    y0 = std::min(y0, c.corners[i].y);
    y1 = std::max(y1, c.corners[i].y);
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
    return stage;  // cannot say where it draws: all of it
  // Clamped before the conversion, so that far-off corners cannot overflow an int.
  auto edge = [](float v, float lo, float hi) { return static_cast<int>(std::clamp(v, lo, hi)); };
  // One range serves both axes and ends 4 pixels outside the stage's extremes; clipped() makes the
  // exact cut.
  const float lo = static_cast<float>(std::min(stage.x, stage.y)) - 4;
  const float hi = static_cast<float>(std::max(stage.x + stage.w, stage.y + stage.h)) + 4;
  // Corners from x 10.5 to 20.5 give floor(8.5) = 8 and ceil(22.5) = 23, a box 15 wide.
  const int l = edge(std::floor(x0 - kSpare), lo, hi), r = edge(std::ceil(x1 + kSpare), lo, hi);
  const int t = edge(std::floor(y0 - kSpare), lo, hi), b = edge(std::ceil(y1 + kSpare), lo, hi);
  return clipped({l, t, r - l, b - t}, stage);
}

RepairPlan plan_repair(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                       size_t base, const std::vector<SDL_Rect>& marked, const SDL_Rect& stage,
                       double whole_share) {
  RepairPlan plan;
  for (const SDL_Rect& m : marked) add(plan.parts, clipped(m, stage));
  const size_t longest = std::max(before.size(), now.size());
  for (size_t i = base; i < longest; ++i) {
    const bool had = i < before.size(), has = i < now.size();
    // Position in the list counts: a command inserted early shifts the later ones, which then
    // usually compare as different.
    if (had && has && before[i] == now[i]) continue;
    if (had) add(plan.parts, reach_of(before[i], stage));
    if (has) add(plan.parts, reach_of(now[i], stage));
  }
  if (plan.parts.empty()) return plan;  // nothing changed: the frame stands

  // Commands caught by the parts widen them; go round until none is caught anew.
  std::vector<SDL_Rect> reach(now.size());
  std::vector<bool> caught(now.size(), false);
  for (size_t i = base; i < now.size(); ++i) reach[i] = reach_of(now[i], stage);
  // Each extra round needs a newly caught command, so the loop ends after at most one round more
  // than there are commands.
  for (bool more = true; more;) {
    more = false;
    for (size_t i = base; i < now.size(); ++i) {
      if (caught[i] || reach[i].w <= 0 || !meets_any(reach[i], plan.parts)) continue;
      caught[i] = true;
      plan.parts.push_back(reach[i]);
      more = true;
    }
  }
  // Collected by index, not in the order caught, so that overlapping commands keep their drawing
  // order.
  for (size_t i = base; i < now.size(); ++i)
    if (caught[i]) plan.redraw.push_back(i);

  // The parts may overlap, so their sum overstates the area: a cautious guess is enough here.
  double area = 0;
  for (const SDL_Rect& p : plan.parts) area += static_cast<double>(p.w) * p.h;
  // On an 800 by 600 stage a share of 0.6 is 288,000 pixels: two identical 400 by 400 parts count
  // as 320,000 and make the plan whole.
  if (area > whole_share * static_cast<double>(stage.w) * stage.h) plan.whole = true;
  return plan;
}

}  // namespace stage::sdl
