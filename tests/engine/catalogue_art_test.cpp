// Every picture and sound of the game's catalogues can be made: a broken entry fails here
// rather than as a missing picture in the window.
#include <gtest/gtest.h>

#include "engine/backend/sdl/font_finder.h"
#include "engine/backend/sdl/raster_fonts.h"
#include "engine/backend/sdl/sprite_raster.h"
#include "engine/data/catalogues.h"
#include "engine/services/audio_synth.h"

namespace {

TEST(GameCatalogues, EverySpriteRasterises) {
  stage::Catalogues cat(YUM_SOURCE_ASSETS);
  ASSERT_TRUE(cat.errors().empty()) << cat.errors().front();
  ASSERT_GT(cat.sprites().size(), 50u);
  auto emoji = stage::sdl::find_emoji_font();
  auto text = stage::sdl::find_text_font(stage::sdl::TextWeight::Bold);
  ASSERT_TRUE(emoji.ok()) << emoji.error;
  ASSERT_TRUE(text.ok()) << text.error;
  stage::sdl::RasterFonts fonts;
  std::string error;
  ASSERT_TRUE(fonts.open(emoji.path, text.path, error)) << error;
  for (const auto& [path, sprite] : cat.sprites()) {
    nlohmann::json def = {{"size", {sprite.size.x, sprite.size.y}}, {"layers", sprite.layers}};
    SDL_Surface* s = stage::sdl::rasterise_sprite(def, 40.0f, fonts, cat.assets_dir(), error);
    EXPECT_NE(s, nullptr) << path << ": " << error;
    if (s) SDL_FreeSurface(s);
  }
}

TEST(GameCatalogues, EverySoundSynthesises) {
  stage::Catalogues cat(YUM_SOURCE_ASSETS);
  ASSERT_FALSE(cat.sounds().empty());
  for (const auto& [name, clip] : cat.sounds()) {
    std::string error;
    auto pcm = stage::synthesise(clip.recipe, 22050, error);
    EXPECT_TRUE(error.empty()) << name << ": " << error;
    EXPECT_FALSE(pcm.empty()) << name;
  }
}

}  // namespace
