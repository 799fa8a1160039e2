// The ads stand-in's banner and card drawn over the stage by the software renderer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/overlay_draw.h"
#include "engine/backend/sdl/scene_draw.h"
#include "engine/data/catalogues.h"
#include "engine/services/ads_screen.h"
#include "engine/testing/harness.h"

namespace {

TEST(SdlOverlay, BannerSitsAtItsEdgeAndTheCardCoversTheStage) {
  stage::testing::Harness h;
  stage::sdl::RasterFonts fonts;
  std::string error;
  ASSERT_TRUE(stage::sdl::open_game_fonts(h.world().catalogues(), fonts, error)) << error;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // Reads the surface directly, so it sees a drawing only after SDL_RenderFlush. Rows are stepped
  // by pitch, pixels by 4 bytes.
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  {
    // The inner block ends the scene and overlay before the renderer they draw with is destroyed.
    stage::sdl::SceneDraw scene(renderer, fonts, h.world().catalogues().assets_dir());
    stage::sdl::OverlayDraw overlay(scene);
    const stage::sdl::Viewport stage{0, 0, 640, 360};
    stage::AdsScreen screen;
    screen.banners.push_back({"b1", stage::BannerPosition::BottomCenter, "Advert"});
    // On a white background, a red value of 255 shows that the banner left that pixel alone, while
    // a dark value shows that it was drawn there.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    overlay.draw(screen, stage);
    SDL_RenderFlush(renderer);
    EXPECT_LT(pixel(320, 355).r, 80) << "the banner at the bottom's middle";
    EXPECT_EQ(pixel(5, 355).r, 255) << "a phone banner, not the stage's full width";
    EXPECT_EQ(pixel(635, 355).r, 255);
    // A tenth of 360 is 36 rows, so the banner begins at row 324 and row 320 lies just above it.
    EXPECT_EQ(pixel(320, 320).r, 255) << "a tenth of the stage high";
    EXPECT_EQ(pixel(5, 5).r, 255) << "nothing at the top";

    // The banner stays in the list, so this second picture is drawn from a screen holding both a
    // banner and a card.
    screen.card = stage::AdsScreen::Card{
        stage::AdsScreen::CardKind::Interstitial, "c1", "Advert", "Tap to go back", "Close", 3.2};
    SDL_RenderClear(renderer);
    overlay.draw(screen, stage);
    SDL_RenderFlush(renderer);
    EXPECT_LT(pixel(5, 5).r, 80) << "the scrim darkens the whole stage";
    const SDL_Color card = pixel(320, 60);  // inside the card, above the title
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    // The row works out as 36 + 187.2 + 4 = 227.2, cut to 227 when passed as an int; the column is
    // 280.
    const SDL_Color button = pixel(320 - 40, 360 * 0.1f + 288 * 0.65f + 4);
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 80) << "the orange button";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
