/*
 * Checks that the colour parser turns hash-prefixed hex text into byte channels and gives an empty
 * result for anything else.
 */
#include "engine/backend/sdl/color_parse.h"

#include <gtest/gtest.h>

namespace {

using stage::sdl::parse_color;

// In the short form a digit is doubled: f80 becomes ff, 88, 00, that is 255, 136, 0. Without an
// alpha pair, alpha is 255.
TEST(ColorParse, AcceptsTheThreeForms) {
  struct Case {
    const char* text;
    int r, g, b, a;
  };
  const Case cases[] = {
      {"#f80", 255, 136, 0, 255},
      {"#FFF", 255, 255, 255, 255},
      {"#12ab34", 0x12, 0xab, 0x34, 255},
      {"#5A3E2B", 0x5a, 0x3e, 0x2b, 255},
      {"#12ab34cc", 0x12, 0xab, 0x34, 0xcc},
      {"#00000000", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto color = parse_color(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(color->r, c.r) << c.text;
    EXPECT_EQ(color->g, c.g) << c.text;
    EXPECT_EQ(color->b, c.b) << c.text;
    EXPECT_EQ(color->a, c.a) << c.text;
  }
}

// Four digits are refused too: there is no short form with alpha.
TEST(ColorParse, RefusesAnythingElse) {
  for (const char* text : {"", "#", "f80", "ff8800", "#ff", "#ff00", "#ff000", "#gg0000",
                           "#ff0000f", "#ff00000000", "red", "#12 456", " #123"}) {
    EXPECT_FALSE(parse_color(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
