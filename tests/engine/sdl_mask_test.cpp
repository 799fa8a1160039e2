// Sprite masks in the software renderer: the loading bar of the start and loading scenes is
// hidden where the mask lies and shown where it has passed, and nothing else on the stage
// changes because of the bar or its mask.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/backend/sdl/stage_view.h"
#include "engine/data/catalogues.h"
#include "engine/render/mask_regions.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace {

using stage::MaskInteraction;
using stage::MaskRect;

constexpr int kW = 640, kH = 360;

// The sum equals the covered area only when no parts overlap, which is why the test checks
// overlapping() beside it.
double area(const std::vector<MaskRect>& parts) {
  double a = 0;
  for (const auto& p : parts) a += (p.x1 - p.x0) * (p.y1 - p.y0);
  return a;
}

// The comparisons are strict, so parts that merely share an edge do not count: x 0 to 4 and x 4 to
// 10 are neighbours, not an overlap.
bool overlapping(const std::vector<MaskRect>& parts) {
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const MaskRect& a = parts[i];
      const MaskRect& b = parts[j];
      if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) return true;
    }
  return false;
}

TEST(MaskRegions, WhatIsLeftOfARectangleInsideOrOutsideTheMasks) {
  const MaskRect item{0, 0, 10, 4};
  struct Case {
    const char* name;
    std::vector<MaskRect> masks;
    MaskInteraction interaction;
    double area;
  };
  // The item covers 10 x 4 = 40. The middle mask removes 2 x 2, leaving 36. The two overlapping
  // masks together span x 0 to 8, which is 32 inside and 8 outside; adding them separately would
  // give 24 + 16 = 40 and count the shared strip twice.
  const Case cases[] = {
      {"no interaction", {{0, 0, 5, 4}}, MaskInteraction::None, 40},
      {"outside, mask over the left half", {{-1, -1, 5, 5}}, MaskInteraction::VisibleOutside, 20},
      {"outside, mask in the middle", {{4, 1, 6, 3}}, MaskInteraction::VisibleOutside, 36},
      {"outside, mask past the item", {{12, 0, 20, 4}}, MaskInteraction::VisibleOutside, 40},
      {"outside, mask over it all", {{-1, -1, 11, 5}}, MaskInteraction::VisibleOutside, 0},
      {"outside, two overlapping masks",
       {{0, 0, 6, 4}, {4, 0, 8, 4}},
       MaskInteraction::VisibleOutside,
       8},
      {"outside, no mask", {}, MaskInteraction::VisibleOutside, 40},
      {"inside, two overlapping masks",
       {{0, 0, 6, 4}, {4, 0, 8, 4}},
       MaskInteraction::VisibleInside,
       32},
      {"inside, mask past the item", {{12, 0, 20, 4}}, MaskInteraction::VisibleInside, 0},
      {"inside, no mask", {}, MaskInteraction::VisibleInside, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parts = stage::visible_parts(item, c.masks, c.interaction);
    EXPECT_DOUBLE_EQ(area(parts), c.area);
    EXPECT_FALSE(overlapping(parts)) << "a part drawn twice would darken";
    // Several masks reach beyond the item, so each part must also be shown to be cut back to the
    // item's own edges.
    for (const auto& p : parts) {
      EXPECT_GE(p.x0, item.x0);
      EXPECT_LE(p.x1, item.x1);
      EXPECT_GE(p.y0, item.y0);
      EXPECT_LE(p.y1, item.y1);
    }
  }
}

// Draws the world into a software surface of kW x kH.
class Canvas {
 public:
  // Keeps a reference to the world, which must outlive the canvas. The scene is built only if the
  // fonts opened and the renderer exists, so callers check ok() before draw(), which uses the
  // scene unconditionally.
  explicit Canvas(stage::World& world) : world_(world) {
    std::string error;
    ok_ = stage::sdl::open_game_fonts(world.catalogues(), fonts_, error);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ok_ = ok_ && renderer_ != nullptr;
    if (ok_)
      scene_ = std::make_unique<stage::sdl::SceneDraw>(renderer_, fonts_,
                                                       world.catalogues().assets_dir());
  }
  // Taken down in order of use: the scene draws through the renderer, and the renderer draws into
  // the surface, so the surface goes last.
  ~Canvas() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  bool ok() const { return ok_; }

  std::vector<Uint32> draw() {
    scene_->draw(world_, {0, 0, kW, kH});
    // SDL may batch draw calls, so the surface's pixels are complete only after this flush.
    SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const Uint8*>(surface_->pixels);
    // Packed without padding, so pixel (x, y) is at y * kW + x. The surface's rows can be wider
    // than 4 * kW bytes, hence the copy row by row using its pitch.
    std::vector<Uint32> out(static_cast<size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&out[static_cast<size_t>(y) * kW], row + y * surface_->pitch, 4 * kW);
    return out;
  }

  // The pixel rectangle of a world box.
  SDL_Rect pixels(const stage::Bounds& b) const {
    const auto view = stage::sdl::StageView::of(world_, kW, kH);
    // World y grows upwards and pixel y downwards, so the box's maximum gives the top edge and its
    // minimum the bottom. Edges are rounded outwards: 10.2 to 20.1 becomes x 10 with width 11.
    const SDL_FPoint a = view.project(b.min), c = view.project(b.max);
    return {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(c.y)),
            static_cast<int>(std::ceil(c.x) - std::floor(a.x)),
            static_cast<int>(std::ceil(a.y) - std::floor(c.y))};
  }

 private:
  stage::World& world_;
  stage::sdl::RasterFonts fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<stage::sdl::SceneDraw> scene_;
  bool ok_ = false;
};

// The margin widens the rectangle on all four sides. With x 10, width 5 and margin 1, columns 9 to
// 15 are inside.
bool inside(const SDL_Rect& r, int x, int y, int margin) {
  return x >= r.x - margin && x < r.x + r.w + margin && y >= r.y - margin && y < r.y + r.h + margin;
}

// RGBA32 names the order of the bytes in memory, so reading them one at a time gives red, green,
// blue, alpha on either endianness.
SDL_Color rgba(Uint32 p) {
  const auto* b = reinterpret_cast<const Uint8*>(&p);
  return {b[0], b[1], b[2], b[3]};
}

TEST(SdlMask, TheLoadingBarShowsOnlyWhereTheMaskHasPassedAndTheMaskDrawsNothingElsewhere) {
  struct Case {
    int scene;
    double seconds;
  };
  // Before the mask moves, while it slides, and once it has left the bar.
  const Case cases[] = {{0, 0.3}, {0, 1.2}, {0, 1.5}, {0, 3.8}, {3, 0.3}, {3, 2.0}, {3, 3.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scene " << c.scene << " at " << c.seconds << " s");
    stage::testing::Harness h;
    h.prefs().set("consent", 1);  // the start scene goes straight to its loading animation
    ASSERT_TRUE(h.load_scene(c.scene));
    h.seconds(c.seconds);
    Canvas canvas(h.world());
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();

    stage::Object* bar = h.find("Loading_Bar");
    stage::Object* mask = h.find("DepthMask");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(mask, nullptr);
    const auto bar_box = bar->get<stage::SpriteRenderer>()->bounds();
    const auto mask_box = mask->get<stage::SpriteMask>()->bounds();
    // Both bounds are optional and are dereferenced just below, so an object without any must end
    // the test here.
    ASSERT_TRUE(bar_box && mask_box);
    const SDL_Rect bar_px = canvas.pixels(*bar_box);
    const SDL_Rect mask_px = canvas.pixels(*mask_box);

    const std::vector<Uint32> shown = canvas.draw();
    bar->set_active(false);
    mask->set_active(false);
    // The world is not advanced between the two draws, so any difference comes from the bar and
    // its mask alone. This picture also serves as the reference for what a hidden bar should look
    // like.
    const std::vector<Uint32> without = canvas.draw();
    bar->set_active(true);
    mask->set_active(true);

    int changed_outside = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (!inside(bar_px, x, y, 1) && shown[y * kW + x] != without[y * kW + x]) ++changed_outside;
    EXPECT_EQ(changed_outside, 0) << "pixels changed outside the bar";

    // Along the bar's middle: bar colour left of the mask, the frame right of it.
    const int row = bar_px.y + bar_px.h / 2;
    int bar_pixels = 0, hidden_pixels = 0;
    for (int x = bar_px.x + 4; x < bar_px.x + bar_px.w - 4; ++x) {
      const size_t i = static_cast<size_t>(row) * kW + x;
      // Columns within 2 pixels of the mask's left edge are judged by neither branch, as rounding
      // could put them on either side. With the edge at 300, 297 must be bar, 303 must be hidden,
      // and 298 to 302 are skipped.
      if (x < mask_px.x - 2) {
        const SDL_Color p = rgba(shown[i]);
        EXPECT_TRUE(p.r > 230 && p.g > 160 && p.g < 200 && p.b < 70)
            << "x " << x << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
        ++bar_pixels;
      } else if (x > mask_px.x + 2) {
        EXPECT_EQ(shown[i], without[i]) << "x " << x << " should be hidden";
        ++hidden_pixels;
      }
    }
    if (c.seconds < 0.5) {
      EXPECT_EQ(bar_pixels, 0) << "nothing of the bar before the mask moves";
    }
    if (c.seconds > 3.6) {
      EXPECT_EQ(hidden_pixels, 0) << "the whole bar once the mask is past";
    }
    // Applies to the samples at 1.2, 1.5 and 2.0 seconds. Without these counts the loop above
    // could pass having checked no pixels on one side.
    if (c.seconds > 1 && c.seconds < 3) {
      EXPECT_GT(bar_pixels, 10);
      EXPECT_GT(hidden_pixels, 10);
    }
  }
}

}  // namespace
