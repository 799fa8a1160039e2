// Every picture and sound of the game's catalogues can be made: a broken entry fails here
// rather than as a missing picture in the window.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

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

// The pixels (RGBA) of a sprite drawn with only the layers `keep` picks.
using LayerPick = bool (*)(const nlohmann::json&);
std::vector<Uint8> drawn(const stage::Sprite& sprite, const stage::sdl::RasterFonts& fonts,
                         const std::string& dir, LayerPick keep) {
  nlohmann::json layers = nlohmann::json::array();
  for (const auto& l : sprite.layers)
    if (keep(l)) layers.push_back(l);
  nlohmann::json def = {{"size", {sprite.size.x, sprite.size.y}}, {"layers", layers}};
  std::vector<Uint8> out;
  std::string error;
  stage::sdl::rasterise_sprite_rgba(
      def, 100.0f, fonts, dir,  // about the stage's own scale
      [&](const Uint8* rgba, int w, int h, int pitch) {
        for (int y = 0; y < h; ++y)
          out.insert(out.end(), rgba + y * pitch, rgba + y * pitch + w * 4);
      },
      error);
  return out;
}

// Words stay readable: no text of a sprite runs into one of its pictures where the picture
// shows (a picture covered by a badge the text sits on is fine).
TEST(GameCatalogues, NoTextRunsIntoAPictureOfItsSprite) {
  stage::Catalogues cat(YUM_SOURCE_ASSETS);
  auto emoji = stage::sdl::find_emoji_font();
  auto text = stage::sdl::find_text_font(stage::sdl::TextWeight::Bold);
  ASSERT_TRUE(emoji.ok() && text.ok());
  stage::sdl::RasterFonts fonts;
  std::string error;
  ASSERT_TRUE(fonts.open(emoji.path, text.path, error)) << error;
  const std::string& dir = cat.assets_dir();
  // The title's corner stickers sit on its first and last letters by design.
  const std::set<std::string> stickered = {"start/logo"};
  for (const auto& [path, sprite] : cat.sprites()) {
    if (stickered.count(path)) continue;
    auto has = [&](const char* kind) {
      for (const auto& l : sprite.layers)
        if (l.contains(kind)) return true;
      return false;
    };
    if (!has("text") || !has("emoji")) continue;
    const auto texts =
        drawn(sprite, fonts, dir, [](const nlohmann::json& l) { return l.contains("text"); });
    const auto with_pictures =
        drawn(sprite, fonts, dir, [](const nlohmann::json& l) { return !l.contains("text"); });
    const auto without = drawn(sprite, fonts, dir, [](const nlohmann::json& l) {
      return !l.contains("text") && !l.contains("emoji");
    });
    ASSERT_EQ(texts.size(), with_pictures.size());
    ASSERT_EQ(texts.size(), without.size());
    int both = 0;
    for (size_t p = 0; p < texts.size(); p += 4) {
      const bool picture_shows = std::memcmp(&with_pictures[p], &without[p], 4) != 0;
      if (texts[p + 3] > 0 && picture_shows) ++both;
    }
    EXPECT_EQ(both, 0) << path << ": pixels where a text meets a picture";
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
