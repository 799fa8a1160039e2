// Drawing the scene through the software renderer: a frame that starts from the kept picture
// of its still items has exactly the pixels of a frame drawn from scratch, whatever changes;
// and a frame rasterises only the sprites it shows, the rest being made between frames.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/core/scene_manager.h"
#include "engine/data/catalogues.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

// An output with bars above and below, so the stage sits at an offset.
constexpr int kOutW = 480, kOutH = 320;

// Output owns an off-screen surface, the software renderer that draws into it and a SceneDraw on
// top, so a test can read finished pixels straight from memory. The fixture keeps three of them,
// steps the game once and draws the same world on each, so a difference comes from the drawing
// alone; rows_differing measures it against the one drawn from scratch. Tests also read the
// counters of kept items and rasterised sprites, since equal pixels cannot show which path was
// taken. Members initialise in the order declared, so surface must stay above renderer.
struct Output {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<stage::sdl::SceneDraw> draw;
  Output(const stage::sdl::RasterFonts& fonts, const std::string& assets) {
    draw =
        std::make_unique<stage::sdl::SceneDraw>(renderer, fonts, assets, surface->format->format);
  }
  ~Output() {
    // Members are destroyed only after this body has run, so draw is released by hand while the
    // renderer it was built on still exists. The renderer then goes before the surface it draws
    // into.
    draw.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void frame(stage::World& world) {
    draw->draw(world, stage::sdl::letterbox(kOutW, kOutH));
    // SDL batches render commands; without the flush the surface could still lack the last draws
    // when rows_differing reads it.
    SDL_RenderFlush(renderer);
  }
  // Rows of pixels that differ from the other output's.
  int rows_differing(const Output& o) const {
    int rows = 0;
    for (int y = 0; y < kOutH; ++y) {
      // Rows are pitch bytes apart, which may be more than their 480 * 4 = 1920 bytes of pixels.
      // The comparison stops at those 1920, so padding never counts as a difference.
      const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const auto* b = static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch;
      if (std::memcmp(a, b, static_cast<size_t>(kOutW) * 4) != 0) ++rows;
    }
    return rows;
  }
};

class SceneDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(stage::sdl::open_game_fonts(h.world().catalogues(), fonts, error)) << error;
    const std::string assets = h.world().catalogues().assets_dir();
    kept = std::make_unique<Output>(fonts, assets);
    kept->draw->set_output_kept(true);
    window = std::make_unique<Output>(fonts, assets);
    fresh = std::make_unique<Output>(fonts, assets);
    fresh->draw->keep_still_items(false);
  }
  void TearDown() override {
    kept.reset();
    window.reset();
    fresh.reset();
  }
  // One frame of the game, drawn all three ways; false when the pictures differ.
  bool step_and_compare() {
    h.step();
    kept->frame(h.world());
    window->frame(h.world());
    fresh->frame(h.world());
    return kept->rows_differing(*fresh) == 0 && window->rows_differing(*fresh) == 0;
  }
  stage::testing::Harness h;
  stage::sdl::RasterFonts fonts;
  // Mended over the last frame; from the kept picture onto a cleared output (as in a window);
  // and from scratch.
  std::unique_ptr<Output> kept, window, fresh;
};

TEST_F(SceneDrawing, EveryGameSceneLooksTheSameFromTheKeptPictureAsDrawnAfresh) {
  // Matching pixels would also pass if each frame were quietly drawn from scratch, so the test
  // counts the frames that really used each shortcut and wants both counts above zero.
  int frames_from_picture = 0, frames_mended = 0;
  for (const stage::BuildEntry& e : h.world().scenes().build_list()) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(h.load_scene(e.index));
    // 480 x 270 is the 16:9 stage inside the 480 x 320 output, which leaves bars of 25 rows above
    // and below.
    h.world().input().screen_size = {480, 270};
    for (int i = 0; i < 90; ++i) {
      ASSERT_TRUE(step_and_compare()) << "frame " << i;
      if (window->draw->items_kept() > 0) ++frames_from_picture;
      // Both outputs show the same world, so fewer items redrawn on the kept one means part of its
      // last frame was left standing.
      if (kept->draw->items_redrawn() < window->draw->items_redrawn()) ++frames_mended;
    }
  }
  EXPECT_GT(frames_from_picture, 0) << "the kept picture was never used";
  EXPECT_GT(frames_mended, 0) << "no frame was mended over the last";
}

// A still kitchen, the plate half hidden by a mask; each case changes one thing about an item
// of the kept picture or the mask over it.
struct Change {
  const char* what;
  std::function<void(stage::testing::Harness&)> apply;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Change; it puts the short label in reports instead of raw bytes.
void PrintTo(const Change& c, std::ostream* os) {
  *os << c.what;
}

class KeptPictureChanges : public SceneDrawing, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptPictureChanges, TheNextFrameShowsTheChange) {
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "Back", "components": [ { "type": "SpriteRenderer",
      "sprite": "kitchen/burger_background", "order": -10 } ] },
    { "name": "Counter", "position": [0, -2.2],
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/counter", "order": -5 } ],
      "children": [ { "name": "Plate", "position": [1, 0.5],
        "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/plate", "order": -4,
          "mask": "outside" } ] } ] },
    { "name": "Cover", "position": [1.6, -1.7],
      "components": [ { "type": "SpriteMask", "sprite": "kitchen/plate" } ] },
    { "name": "Burger", "position": [-1, 0], "scale": 0.8,
      "components": [ { "type": "SpriteRenderer", "sprite": "burger/4", "order": -3 } ] }
  ] })"));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(step_and_compare());
  // The four are Back, Counter, Plate and Burger; the camera and the mask Cover are not counted as
  // items.
  ASSERT_EQ(kept->draw->items_kept(), 4) << "everything is still, so all of it is kept";
  // Noted before the change, so that a higher count at the end proves a new picture was made after
  // it.
  const int pictures = kept->draw->layer().made();

  GetParam().apply(h);
  ASSERT_TRUE(step_and_compare()) << GetParam().what;
  EXPECT_LT(kept->draw->items_kept(), 4) << "the changed item is drawn, not taken from before";
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(step_and_compare()) << GetParam().what;
  EXPECT_GT(kept->draw->layer().made(), pictures) << "the still scene is kept again";
}

// Neither lookup is checked, so path must name an object that exists and carries a SpriteRenderer.
stage::SpriteRenderer* renderer_of(stage::testing::Harness& h, const std::string& path) {
  return h.find_path(path)->get<stage::SpriteRenderer>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptPictureChanges,
    ::testing::Values(
        Change{"colour",
               [](auto& h) {
                 renderer_of(h, "Counter")->color = {1, 0.5f, 0.5f, 1};
               }},
        Change{"half see-through",
               [](auto& h) { renderer_of(h, "Counter/Plate")->color.a = 0.5f; }},
        Change{"greyed", [](auto& h) { renderer_of(h, "Burger")->greyed = true; }},
        Change{
            "sprite",
            [](auto& h) { renderer_of(h, "Burger")->sprite = stage::load_sprite("kitchen/tray"); }},
        Change{"switched off", [](auto& h) { h.find_path("Counter")->set_active(false); }},
        Change{"renderer off", [](auto& h) { renderer_of(h, "Back")->set_enabled(false); }},
        Change{"parent moved",
               [](auto& h) {
                 // Only the parent is touched, yet Plate moves too, from (1, -1.7) to (1.3, -1.5)
                 // in the world, so the change has to be noticed through the hierarchy.
                 h.find_path("Counter")->set_local_position({0.3f, -2.0f, 0});
               }},
        Change{"turned",
               [](auto& h) {
                 h.find_path("Burger")->set_local_euler({0, 0, 20});
               }},
        Change{"scaled",
               [](auto& h) {
                 h.find_path("Counter/Plate")->set_local_scale({1.3f, 1.3f, 1});
               }},
        Change{"sorted on top", [](auto& h) { renderer_of(h, "Back")->order = 10; }},
        Change{"camera moved",
               [](auto& h) {
                 // No item changes here, but the whole view shifts, so a picture kept for the old
                 // camera position no longer fits.
                 h.find_path("Main Camera")->set_local_position({0.5f, 0, -10});
               }},
        Change{"mask moved",
               [](auto& h) {
                 // The mask's distance from the plate's centre at x 1 drops from 0.6 to 0.2, so it
                 // covers another part of a plate that has not itself changed.
                 h.find_path("Cover")->set_local_position({1.2f, -1.7f, 0});
               }},
        Change{"mask switched off", [](auto& h) { h.find_path("Cover")->set_active(false); }},
        Change{"shown only inside the mask",
               [](auto& h) {
                 renderer_of(h, "Burger")->mask = stage::MaskInteraction::VisibleInside;
               }}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "half
      // see-through" becomes half_see_through.
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
      return name;
    });

TEST_F(SceneDrawing, WhatIsDrawnOverAFrameIsGoneFromTheNext) {
  ASSERT_TRUE(h.load_scene(4));
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(step_and_compare());
  // As the advert overlay does: a strip and a picture over the stage, after the frame.
  for (Output* o : {kept.get(), window.get(), fresh.get()}) {
    // All three outputs get the same paint, but the kept one is the hard case: it mends over its
    // last frame, which now holds pixels that no scene item accounts for.
    o->draw->fill({20.5f, 10.25f, 200, 30}, SDL_Color{40, 40, 48, 235});
    const SDL_FPoint corners[4] = {{250, 120}, {330, 110}, {340, 40}, {260, 50}};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    o->draw->quad(nullptr, corners, uv, SDL_Color{255, 0, 0, 255});
    SDL_RenderFlush(o->renderer);
  }
  EXPECT_TRUE(step_and_compare()) << "the frame after the overlay";
}

TEST_F(SceneDrawing, AFrameRasterisesWhatItShowsAndTheRestIsMadeBetweenFrames) {
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "Shown", "components": [ { "type": "SpriteRenderer", "sprite": "burger/4" } ] },
    { "name": "Off stage", "position": [10, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/plate" } ] },
    { "name": "Clear", "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/tray",
      "color": [1, 1, 1, 0] } ] },
    { "name": "Template", "active": false,
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/counter" } ] }
  ] })"));
  ASSERT_TRUE(step_and_compare());
  // With a half height of 3.6 the 16:9 stage reaches to x 6.4, so the plate at x 10 is outside it.
  EXPECT_EQ(kept->draw->textures().rasterised(), 1) << "only the sprite on the stage";

  EXPECT_EQ(kept->draw->prepare(h.world(), 1e9), 3) << "off stage, see-through and inactive";
  EXPECT_EQ(kept->draw->prepare(h.world(), 1e9), 0) << "nothing is left to make";
  // Brought on, they need no rasterising.
  h.find("Off stage")->set_local_position({2, 0, 0});
  h.find("Shown")->get<stage::SpriteRenderer>()->color.a = 0;
  ASSERT_TRUE(step_and_compare());
  // 1 from the first frame plus 3 from prepare (plate, tray and counter): showing the plate added
  // nothing.
  EXPECT_EQ(kept->draw->textures().rasterised(), 4);
}

TEST_F(SceneDrawing, PreparingStopsWhenItsTimeIsUp) {
  ASSERT_TRUE(h.load_scene(4));
  ASSERT_TRUE(step_and_compare());
  const int made_first = kept->draw->textures().rasterised();
  EXPECT_EQ(kept->draw->prepare(h.world(), 0), 1) << "a budget of nothing still makes one";
  // Starts at 1 for the call just above; the call that returns 0 ends the loop uncounted, so
  // rounds is the number of calls that made something.
  int rounds = 1;
  while (kept->draw->prepare(h.world(), 0) > 0) ++rounds;
  EXPECT_GT(rounds, 5) << "one sprite a round: the scene has plenty left to make";
  EXPECT_EQ(kept->draw->textures().rasterised(), made_first + rounds);
}

}  // namespace
