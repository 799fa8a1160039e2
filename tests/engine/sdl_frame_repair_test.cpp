// Mending a frame over the last one: which commands are drawn again, and over which parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/frame_repair.h"

namespace {

using stage::sdl::DrawCommand;

constexpr SDL_Rect kStage{0, 0, 400, 200};

// An upright quad from (x, y), w x h pixels, with a texture of its own.
DrawCommand box(float x, float y, float w, float h, uint64_t id) {
  DrawCommand c;
  c.texture_id = id;
  c.corners[0] = {x, y + h};
  c.corners[1] = {x + w, y + h};
  c.corners[2] = {x + w, y};
  c.corners[3] = {x, y};
  return c;
}

// Base (in the kept picture) at 0; live: A, B just right of A, C just right of B, D far off.
std::vector<DrawCommand> scene() {
  return {box(0, 0, 400, 200, 1), box(10, 10, 20, 20, 2), box(28, 10, 20, 20, 3),
          box(46, 10, 20, 20, 4), box(300, 100, 20, 20, 5)};
}

struct Case {
  const char* what;
  std::vector<DrawCommand> now;
  std::vector<SDL_Rect> marked;
  std::vector<size_t> redraw;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class FrameRepair : public ::testing::TestWithParam<Case> {};

TEST_P(FrameRepair, DrawsAgainEveryCommandReachingAChangedPart) {
  const Case& c = GetParam();
  const auto plan = stage::sdl::plan_repair(scene(), c.now, 1, c.marked, kStage);
  EXPECT_FALSE(plan.whole);
  EXPECT_EQ(plan.redraw, c.redraw);
  // Every redrawn command lies inside the parts restored before it is drawn.
  for (size_t i : plan.redraw) {
    const SDL_Rect r = stage::sdl::reach_of(c.now[i], kStage);
    bool inside = false;
    for (const SDL_Rect& p : plan.parts) inside = inside || SDL_RectEquals(&p, &r);
    EXPECT_TRUE(inside) << "command " << i << " draws outside what was restored";
  }
}

std::vector<DrawCommand> with(std::vector<DrawCommand> v, size_t i, const DrawCommand& c) {
  v[i] = c;
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRepair,
    ::testing::Values(Case{"nothing changed", scene(), {}, {}},
                      // D moves within its own corner: nothing else is near.
                      Case{
                          "a lone item moves", with(scene(), 4, box(305, 100, 20, 20, 5)), {}, {4}},
                      // A changes colour; B overlaps A, C overlaps only B: C is caught through B.
                      Case{"overlaps are followed",
                           with(scene(), 1,
                                [] {
                                  auto c = box(10, 10, 20, 20, 2);
                                  c.color.a = 100;
                                  return c;
                                }()),
                           {},
                           {1, 2, 3}},
                      // C goes: what lay under it (B) is drawn again, and the parts B reaches (A).
                      Case{"an item goes",
                           [] {
                             auto v = scene();
                             v.erase(v.begin() + 3);
                             return v;
                           }(),
                           {},
                           {1, 2, 3}},
                      Case{"drawn over from outside", scene(), {SDL_Rect{295, 95, 4, 4}}, {4}},
                      Case{"off the stage", with(scene(), 4, box(500, 300, 20, 20, 5)), {}, {}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(FrameRepairWhole, ALargeChangeDrawsTheWholeFrame) {
  auto now = scene();
  now.push_back(box(0, 0, 390, 190, 9));  // almost the whole stage, new on top
  EXPECT_TRUE(stage::sdl::plan_repair(scene(), now, 1, {}, kStage).whole);
  EXPECT_TRUE(stage::sdl::plan_repair(scene(), scene(), 1, {kStage}, kStage).whole);
}

}  // namespace
