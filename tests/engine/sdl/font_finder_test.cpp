/*
 * Checks how font files are located: the installed fonts by default, a path from the settings when
 * one is given, and an error text when that path is no file. Lookups return a path and an error
 * together, with ok() telling which one counts. The default cases need the named fonts installed
 * on the machine that runs them.
 */
#include "engine/backend/sdl/font_finder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using stage::sdl::find_emoji_font;
using stage::sdl::find_text_font;
using stage::sdl::TextWeight;

TEST(FontFinder, FindsTheInstalledFonts) {
  const auto emoji = find_emoji_font();
  ASSERT_TRUE(emoji.ok()) << emoji.error;
  EXPECT_EQ(fs::path(emoji.path).filename(), "NotoColorEmoji.ttf");

  const auto regular = find_text_font(TextWeight::Regular);
  ASSERT_TRUE(regular.ok()) << regular.error;
  EXPECT_EQ(fs::path(regular.path).filename(), "ComicNeue-Regular.otf");

  const auto bold = find_text_font(TextWeight::Bold);
  ASSERT_TRUE(bold.ok()) << bold.error;
  EXPECT_EQ(fs::path(bold.path).filename(), "ComicNeue-Bold.otf");
}

TEST(FontFinder, AnExistingOverrideWins) {
  const fs::path file = fs::path(testing::TempDir()) / "yum_override_font.ttf";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // finder looks for it.
  std::ofstream(file) << "not really a font; the finder only locates files";
  const auto emoji = find_emoji_font(file.string());
  EXPECT_TRUE(emoji.ok()) << emoji.error;
  EXPECT_EQ(emoji.path, file.string());
  const auto text = find_text_font(TextWeight::Bold, file.string());
  EXPECT_TRUE(text.ok()) << text.error;
  EXPECT_EQ(text.path, file.string());
  fs::remove(file);
}

TEST(FontFinder, AMissingOverrideIsAnErrorNamingIt) {
  const std::string missing = "/nonexistent/fonts/Missing.ttf";
  struct Case {
    stage::sdl::FontLookup found;
    const char* setting;
  };
  // Both weights report the same setting, since one override serves regular and bold text.
  const Case cases[] = {{find_emoji_font(missing), "\"emoji_font\""},
                        {find_text_font(TextWeight::Regular, missing), "\"text_font\""},
                        {find_text_font(TextWeight::Bold, missing), "\"text_font\""}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.found.ok());
    // A failed lookup leaves the path empty and does not fall back to an installed font.
    EXPECT_EQ(c.found.path, "");
    EXPECT_NE(c.found.error.find(missing), std::string::npos) << c.found.error;
    EXPECT_NE(c.found.error.find(c.setting), std::string::npos) << c.found.error;
  }
  // A directory is not a font file either.
  EXPECT_FALSE(find_emoji_font(testing::TempDir()).ok());
}

TEST(FontFinder, BothGameFontsAtOnceAreTheOnesFoundOneByOne) {
  using stage::sdl::find_game_fonts;
  const auto both = find_game_fonts("", TextWeight::Bold, "");
  ASSERT_TRUE(both.emoji.ok() && both.text.ok()) << both.emoji.error << both.text.error;
  EXPECT_EQ(both.emoji.path, find_emoji_font().path);
  EXPECT_EQ(both.text.path, find_text_font(TextWeight::Bold).path);
  // Each keeps its own override and its own error.
  const auto one_broken =
      find_game_fonts("/nonexistent/fonts/Missing.ttf", TextWeight::Regular, "");
  // The broken emoji override must not spoil the text lookup, which still gives the path found on
  // its own.
  EXPECT_FALSE(one_broken.emoji.ok());
  EXPECT_EQ(one_broken.text.path, find_text_font(TextWeight::Regular).path);
}

}  // namespace
