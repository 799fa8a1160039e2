#include <gtest/gtest.h>

#include "engine/backend/sdl/letterbox.h"

namespace {

using stage::sdl::letterbox;
using stage::sdl::output_to_stage;
using stage::sdl::Viewport;

TEST(SdlLetterbox, StageIsTheLargestCentred16By9Rectangle) {
  struct Case {
    int w, h;
    Viewport expected;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // exact: no bars
      {1920, 1080, {0, 0, 1920, 1080}},   //
      {1000, 1000, {0, 219, 1000, 562}},  // square: bars above and below
      {720, 1280, {0, 437, 720, 405}},    // portrait phone
      {2560, 720, {640, 0, 1280, 720}},   // very wide: bars left and right
      {1281, 720, {0, 0, 1280, 720}},     // one spare column stays on the right
      {0, 720, {0, 0, 0, 0}},             // minimised
  };
  for (const auto& c : cases) EXPECT_EQ(letterbox(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(SdlLetterbox, OutputPixelsBecomeStagePixelsFromTheBottomLeft) {
  const Viewport v = letterbox(2560, 720);  // bars 640 wide on both sides
  bool inside = false;
  stage::Vec2 s = output_to_stage(v, 640, 720, &inside);
  EXPECT_FLOAT_EQ(s.x, 0);
  EXPECT_FLOAT_EQ(s.y, 0);
  EXPECT_FALSE(inside);  // the bottom edge itself is past the last row
  s = output_to_stage(v, 1280, 360, &inside);
  EXPECT_FLOAT_EQ(s.x, 640);
  EXPECT_FLOAT_EQ(s.y, 360);
  EXPECT_TRUE(inside);
  s = output_to_stage(v, 100, 10, &inside);  // in the left bar
  EXPECT_FLOAT_EQ(s.x, -540);
  EXPECT_FLOAT_EQ(s.y, 710);
  EXPECT_FALSE(inside);
}

}  // namespace
