// The fixture scene drawn by `yumstreet --screenshot` on a machine without a display, in a
// square window so that the 16:9 stage is letterboxed with bars above and below.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/app_run.h"

namespace {

constexpr int kSize = 1024;
// letterbox(1024, 1024): the stage is 1024 x 576 from row 224, exactly 16:9.
constexpr int kTop = 224, kStageH = 576;

struct Rgb {
  int r, g, b;
};

class SdlScreenshot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = app_test::make_temp_dir();
    const std::string png = dir_ + "/fixture.png";
    run_ = app_test::run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl --screenshot " + png +
                                   " --size 1024x1024 --frames 30 --seed 3");
    shot_ = IMG_Load(png.c_str());
    if (shot_ != nullptr) {
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot_, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(shot_);
      shot_ = rgba;
    }
  }
  static void TearDownTestSuite() {
    SDL_FreeSurface(shot_);
    shot_ = nullptr;
    std::filesystem::remove_all(dir_);
  }

  void SetUp() override {
    ASSERT_EQ(run_.code, 0) << run_.err;
    ASSERT_NE(shot_, nullptr) << IMG_GetError();
    ASSERT_EQ(shot_->w, kSize);
    ASSERT_EQ(shot_->h, kSize);
  }

  static SDL_Color at(int x, int y) {
    const auto* p = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
  }
  // The output pixel under a world point, for the fixture's camera (z -10, half height 3.6).
  static SDL_Color world(float x, float y) {
    const float half_w = 3.6f * kSize / kStageH;
    const int px = static_cast<int>((x / half_w + 1) / 2 * kSize);
    const int py = kTop + static_cast<int>((1 - y / 3.6f) / 2 * kStageH);
    return at(px, py);
  }
  static bool near(SDL_Color c, Rgb want, int tolerance = 8) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
  }
  static ::testing::AssertionResult is(SDL_Color c, Rgb want) {
    if (near(c, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << "), wanted rgb("
           << want.r << ", " << want.g << ", " << want.b << ")";
  }

  static inline std::string dir_;
  static inline app_test::Run run_;
  static inline SDL_Surface* shot_ = nullptr;
};

constexpr Rgb kBackground{0xf5, 0xe6, 0xc8};
constexpr Rgb kRed{0xe0, 0x30, 0x30};
constexpr Rgb kGreen{0x30, 0xa0, 0x50};
constexpr Rgb kBlue{0x30, 0x50, 0xe0};
constexpr Rgb kText{0x10, 0x40, 0xff};

TEST_F(SdlScreenshot, BarsStayBlackAndTheStageFillsTheRest) {
  int bar_pixels_not_black = 0;
  for (int y = 0; y < kSize; ++y) {
    if (y >= kTop && y < kTop + kStageH) continue;
    for (int x = 0; x < kSize; ++x) bar_pixels_not_black += near(at(x, y), {0, 0, 0}, 0) ? 0 : 1;
  }
  EXPECT_EQ(bar_pixels_not_black, 0);
  // The background sprite reaches the stage's first and last rows and columns. (SDL's software
  // triangles leave out the one pixel at a quad's top-right vertex, so that corner is skipped.)
  for (int x : {0, kSize / 2, kSize - 2}) {
    EXPECT_TRUE(is(at(x, kTop), kBackground)) << "top row, x " << x;
    EXPECT_TRUE(is(at(x, kTop + kStageH - 1), kBackground)) << "bottom row, x " << x;
  }
  EXPECT_TRUE(is(at(kSize - 1, kTop + 1), kBackground));
  EXPECT_TRUE(is(at(kSize - 1, kTop + kStageH - 1), kBackground));
}

TEST_F(SdlScreenshot, SpritesKeepTheirColourPlaceAndTurn) {
  EXPECT_TRUE(is(world(-3.4f, 2), kRed));
  EXPECT_TRUE(is(world(-4, 2.6f), kBackground));  // the red box is 1 tall
  // Yellow at half alpha over the red: colour and alpha of the renderer both count.
  EXPECT_TRUE(is(world(-4.6f, 2), {240, 152, 24}));
  // Turned 45 degrees about z: a diamond reaching 1.13 along x, not a square of side 1.6.
  EXPECT_TRUE(is(world(4, 2), kGreen));
  EXPECT_TRUE(is(world(5.0f, 2), kGreen));
  EXPECT_TRUE(is(world(4.7f, 2.7f), kBackground));
  // Turned 60 degrees about x: foreshortened to half its height, full width.
  EXPECT_TRUE(is(world(0, 2.3f), kBlue));
  EXPECT_TRUE(is(world(0.7f, 2), kBlue));
  EXPECT_TRUE(is(world(0, 2.6f), kBackground));
}

TEST_F(SdlScreenshot, TextMeshAndEmojiAreDrawnWhereTheyStand) {
  // "Yum!" in its colour around (0, 0.2), one world unit tall; none of that colour elsewhere.
  int text_inside = 0, text_outside = 0;
  for (int y = kTop; y < kTop + kStageH; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!near(at(x, y), kText, 30)) continue;
      const float wx = (static_cast<float>(x) / kSize * 2 - 1) * 3.6f * kSize / kStageH;
      const float wy = (1 - static_cast<float>(y - kTop) / kStageH * 2) * 3.6f;
      (std::fabs(wx) < 1.6f && std::fabs(wy - 0.2f) < 0.7f ? text_inside : text_outside)++;
    }
  EXPECT_GT(text_inside, 1500);
  EXPECT_EQ(text_outside, 0);
  // The burger glyph covers most of its box with colours other than the background.
  int coloured = 0, total = 0;
  for (float y = -2.1f; y <= -0.9f; y += 0.05f)
    for (float x = -5.1f; x <= -3.9f; x += 0.05f, ++total)
      coloured += near(world(x, y), kBackground, 12) ? 0 : 1;
  EXPECT_GT(coloured, total / 2);
}

}  // namespace
