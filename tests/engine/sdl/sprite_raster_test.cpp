/*
 * Draws sprites described in JSON, and plain text, into SDL surfaces and checks single pixels, the
 * box of visible pixels or the error text. The fixture starts SDL and opens the fonts once for the
 * suite, and the tests share that one font object, including the glyphs it keeps. Pixel positions
 * follow from the sprite's size in units times the pixels per unit, with y running down the
 * surface while offsets in the JSON run up. Failed drawing gives a null surface and a message.
 */
#include "engine/backend/sdl/sprite_raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/backend/sdl/font_finder.h"
#include "engine/backend/sdl/raster_canvas.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using stage::sdl::RasterFonts;
using stage::sdl::rasterise_sprite;
using stage::sdl::rasterise_text;

// Lets unique_ptr release surfaces through SDL, which allocated them, instead of through delete.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Reads straight from the pixel memory, so x and y must lie inside the surface. Rows are pitch
// bytes apart, which may be more than four times the width. RGBA32 fixes the byte order as red,
// green, blue, alpha on any machine, which is what allows indexing p by channel.
SDL_Color pixel(const Surface& s, int x, int y) {
  EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
  return {p[0], p[1], p[2], p[3]};
}

// True when the pixel is (nearly) the given straight colour and opaque.
::testing::AssertionResult is_color(const Surface& s, int x, int y, int r, int g, int b) {
  const SDL_Color c = pixel(s, x, y);
  // A few levels of slack absorb rounding in blending; the byte channels are promoted to int, so
  // the differences can go negative.
  if (std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3 && c.a >= 250) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is rgba(" << int{c.r} << ", " << int{c.g} << ", "
         << int{c.b} << ", " << int{c.a} << "), wanted rgb(" << r << ", " << g << ", " << b << ")";
}

// Alpha must be exactly zero: even a trace of coverage counts as drawn.
bool clear(const Surface& s, int x, int y) {
  return pixel(s, x, y).a == 0;
}

class SpriteRaster : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The fonts are found before they are opened, so a
  // machine without them fails with the finder's own message.
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    const auto emoji = stage::sdl::find_emoji_font();
    const auto text = stage::sdl::find_text_font(stage::sdl::TextWeight::Bold);
    ASSERT_TRUE(emoji.ok()) << emoji.error;
    ASSERT_TRUE(text.ok()) << text.error;
    fonts_ = new RasterFonts;
    std::string error;
    ASSERT_TRUE(fonts_->open(emoji.path, text.path, error)) << error;
  }
  static void TearDownTestSuite() {
    // The fonts go first, while the SDL libraries are still running. If set-up stopped early the
    // pointer is null and deleting it does nothing.
    delete fonts_;
    fonts_ = nullptr;
    IMG_Quit();
    SDL_Quit();
  }

  // Takes ownership of the raw surface at once. A failure is recorded but does not end the test,
  // so the result can be null and callers that read pixels assert on it first. Success must also
  // leave the error text empty.
  Surface draw(const json& sprite, float ppu, const std::string& assets = "") {
    std::string error;
    Surface s(rasterise_sprite(sprite, ppu, *fonts_, assets, error));
    EXPECT_TRUE(s) << error;
    EXPECT_EQ(error, "");
    return s;
  }

  static RasterFonts* fonts_;
};

RasterFonts* SpriteRaster::fonts_ = nullptr;

TEST_F(SpriteRaster, SurfaceSizeFollowsTheSprite) {
  struct Case {
    json size;
    float ppu;
    int w, h;
  };
  // 2.25 x 2 is 4.5 and becomes 5 pixels; 0.001 x 100 is 0.1 and still gives one pixel, never
  // zero. In double arithmetic 1.1 x 100 lands a hair above 110, so a bare ceiling would wrongly
  // give 111.
  const Case cases[] = {
      {{1.1, 1.0}, 100, 110, 100}, {{2.25, 1}, 2, 5, 2}, {{0.001, 0.001}, 100, 1, 1}};
  for (const Case& c : cases) {
    const Surface s = draw({{"size", c.size}, {"layers", json::array()}}, c.ppu);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, c.w) << c.size.dump();
    EXPECT_EQ(s->h, c.h) << c.size.dump();
    EXPECT_TRUE(clear(s, 0, 0));
  }
}

TEST_F(SpriteRaster, RedCircleIsRedInsideAndClearOutsideWithSoftEdge) {
  const Surface s =
      draw({{"size", {1, 1}}, {"layers", {{{"shape", "circle"}, {"fill", "#ff0000"}}}}}, 64);
  ASSERT_TRUE(s);
  // With no size of its own the circle fills the sprite: radius 32 around (32, 32). Pixel (32, 2)
  // is about 29.5 from the centre and inside, while (5, 5) is about 37.5 away and outside.
  EXPECT_TRUE(is_color(s, 32, 32, 255, 0, 0));
  EXPECT_TRUE(is_color(s, 32, 2, 255, 0, 0));
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {5, 5}}) {
    EXPECT_TRUE(clear(s, x, y)) << x << ", " << y;
  }
  // Along the edge there are partly covered pixels, not a hard step.
  int partial = 0;
  for (int x = 0; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) {
      const int a = pixel(s, x, y).a;
      partial += a > 20 && a < 235;
    }
  }
  // The circumference is about 200 pixels, so 40 is a loose floor that a hard-edged circle would
  // still miss.
  EXPECT_GT(partial, 40);
}

TEST_F(SpriteRaster, RoundedRectOutlineSitsAtItsEdge) {
  // 100 x 50 px; the outline is 5 px wide and the corner radius 15 px.
  const Surface s = draw({{"size", {2, 1}},
                          {"layers",
                           {{{"shape", "rounded_rect"},
                             {"fill", "#ffffff"},
                             {"outline", "#0000ff"},
                             {"outline_width", 0.1},
                             {"radius", 0.3}}}}},
                         50);
  ASSERT_TRUE(s);
  EXPECT_TRUE(is_color(s, 50, 25, 255, 255, 255));
  // The outline lies wholly inside the shape's edge: 2 pixels in is blue, while 8 and 10 pixels
  // in, past its 5 pixel width, is fill again.
  for (auto [x, y] : {std::pair{50, 2}, {50, 47}, {2, 25}, {97, 25}}) {
    EXPECT_TRUE(is_color(s, x, y, 0, 0, 255));
  }
  EXPECT_TRUE(is_color(s, 50, 8, 255, 255, 255));
  EXPECT_TRUE(is_color(s, 10, 25, 255, 255, 255));
  // The corner is rounded off, where a plain rect would be filled.
  EXPECT_TRUE(clear(s, 1, 1));
  EXPECT_TRUE(clear(s, 98, 48));
  const Surface square =
      draw({{"size", {2, 1}}, {"layers", {{{"shape", "rect"}, {"fill", "#00ff00"}}}}}, 50);
  EXPECT_TRUE(is_color(square, 1, 1, 0, 255, 0));
}

TEST_F(SpriteRaster, OffsetRotationAndScaleMoveTheLayer) {
  // 100 x 100 px canvas, 50 px per unit, centre at (50, 50); world y points up the canvas.
  auto bar = [&](json extra) {
    // The extra keys are merged over this base, so a case names just what it changes.
    json layer = {{"shape", "rect"}, {"fill", "#000000"}};
    layer.update(extra);
    return draw({{"size", {2, 2}}, {"layers", {layer}}}, 50);
  };
  const Surface up_right = bar({{"size", {0.4, 0.2}}, {"offset", {0.5, 0.5}}});
  // The offset of half a unit is 25 pixels, right and up, which puts the centre at (75, 25). The
  // three clear pixels rule out a flipped y, a flipped x and an ignored offset.
  EXPECT_TRUE(is_color(up_right, 75, 25, 0, 0, 0));
  EXPECT_TRUE(clear(up_right, 75, 75));
  EXPECT_TRUE(clear(up_right, 25, 25));
  EXPECT_TRUE(clear(up_right, 50, 50));

  // A 40 x 10 px bar turned a quarter about its own centre stands upright at that centre.
  const Surface upright = bar({{"size", {0.8, 0.2}}, {"offset", {0.5, 0}}, {"rotation", 90}});
  // Upright, the bar covers x 70 to 80 and y 30 to 70. Lying flat it would have covered (60, 50)
  // and (90, 50), so those two must be clear.
  EXPECT_TRUE(is_color(upright, 75, 35, 0, 0, 0));
  EXPECT_TRUE(is_color(upright, 75, 65, 0, 0, 0));
  EXPECT_TRUE(clear(upright, 60, 50));
  EXPECT_TRUE(clear(upright, 90, 50));

  // Counter-clockwise: at +45 degrees the bar runs from lower left to upper right.
  const Surface ccw = bar({{"size", {1.2, 0.1}}, {"rotation", 45}});
  // Surface y runs down, so (65, 35) is to the upper right of the centre. A clockwise turn would
  // fill the other two pixels instead.
  EXPECT_TRUE(is_color(ccw, 65, 35, 0, 0, 0));
  EXPECT_TRUE(is_color(ccw, 35, 65, 0, 0, 0));
  EXPECT_TRUE(clear(ccw, 65, 65));
  EXPECT_TRUE(clear(ccw, 35, 35));

  // Uneven scale stretches: 20 x 20 px becomes 40 x 10 px.
  const Surface wide = bar({{"size", {0.4, 0.4}}, {"scale", {2, 0.5}}});
  // The stretched bar spans x 30 to 70 and y 45 to 55: (68, 50) is covered only thanks to the
  // stretch, and (50, 58) is clear only thanks to the squash.
  EXPECT_TRUE(is_color(wide, 68, 50, 0, 0, 0));
  EXPECT_TRUE(clear(wide, 50, 58));
}

TEST_F(SpriteRaster, TintMultipliesTheColours) {
  struct Case {
    const char* fill;
    const char* tint;
    int r, g, b, a;
  };
  // Channels multiply as fractions of 255, alpha included: 128 x 128 / 255 is about 64. Red stays
  // 255 at that alpha because the surface holds straight colour, not colour multiplied by alpha.
  const Case cases[] = {{"#ffffff", "#ff8000", 255, 128, 0, 255},
                        {"#808080", "#ff0000", 128, 0, 0, 255},
                        {"#00ff00", "#ffffff80", 0, 255, 0, 128},
                        {"#ff000080", "#ffffff80", 255, 0, 0, 64}};
  for (const Case& c : cases) {
    const Surface s = draw(
        {{"size", {1, 1}}, {"layers", {{{"shape", "rect"}, {"fill", c.fill}, {"tint", c.tint}}}}},
        16);
    ASSERT_TRUE(s);
    const SDL_Color p = pixel(s, 8, 8);
    EXPECT_NEAR(p.r, c.r, 2) << c.fill << " x " << c.tint;
    EXPECT_NEAR(p.g, c.g, 2) << c.fill << " x " << c.tint;
    EXPECT_NEAR(p.b, c.b, 2) << c.fill << " x " << c.tint;
    EXPECT_NEAR(p.a, c.a, 2) << c.fill << " x " << c.tint;
  }
}

// Share of visible pixels, and whether any visible pixel is clearly coloured (not grey).
struct Look {
  double visible = 0;
  bool coloured = false;
  // The box starts inside out, so the first visible pixel sets all four sides; with nothing
  // visible, x1 stays below x0.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // box of the visible pixels
};

Look look_at(const Surface& s) {
  Look look;
  int count = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const SDL_Color c = pixel(s, x, y);
      // Pixels less than half opaque are skipped, so soft edges neither widen the box nor add to
      // the share.
      if (c.a < 128) continue;
      ++count;
      // The gap between the strongest and weakest channel is zero for grey; more than 80 means a
      // clear colour.
      look.coloured = look.coloured || std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80;
      look.x0 = std::min(look.x0, x);
      look.y0 = std::min(look.y0, y);
      look.x1 = std::max(look.x1, x);
      look.y1 = std::max(look.y1, y);
    }
  }
  look.visible = static_cast<double>(count) / (s->w * s->h);
  return look;
}

TEST_F(SpriteRaster, EmojiLayerIsColouredAndFillsItsRectangle) {
  const Surface s = draw({{"size", {1.1, 1.0}}, {"layers", {{{"emoji", "🍔"}}}}}, 100);
  ASSERT_TRUE(s);
  const Look look = look_at(s);
  EXPECT_GT(look.visible, 0.4);
  EXPECT_TRUE(look.coloured);
  // Kept in aspect: it touches the sprite's edges along one axis, centred along the other.
  const bool spans_width = look.x0 <= 1 && look.x1 >= s->w - 2;
  const bool spans_height = look.y0 <= 1 && look.y1 >= s->h - 2;
  // Which axis is filled depends on the glyph's own proportions, so either will do; the one or two
  // pixels of slack allow for soft edges.
  EXPECT_TRUE(spans_width || spans_height);
  EXPECT_NEAR((look.x0 + look.x1) / 2.0, s->w / 2.0, 3);
  EXPECT_NEAR((look.y0 + look.y1) / 2.0, s->h / 2.0, 3);

  // Scaled to half and moved up: the picture shrinks into the upper half.
  const Surface small = draw(
      {{"size", {1, 1}}, {"layers", {{{"emoji", "🥬"}, {"scale", 0.5}, {"offset", {0, 0.25}}}}}},
      100);
  const Look little = look_at(small);
  EXPECT_TRUE(little.coloured);
  // Half scale gives a 50 pixel box, and the offset lifts its centre to row 25, so it ends near
  // row 50.
  EXPECT_LT(little.y1, 52);
  EXPECT_LE(little.x1 - little.x0, 51);

  // A red tint leaves no green or blue.
  const Surface red =
      draw({{"size", {1, 1}}, {"layers", {{{"emoji", "🥬"}, {"tint", "#ff0000"}}}}}, 40);
  const SDL_Color mid = pixel(red, 20, 20);
  EXPECT_GT(mid.a, 200);
  EXPECT_EQ(mid.g, 0);
  EXPECT_EQ(mid.b, 0);
}

TEST_F(SpriteRaster, TextLayerIsOpaqueInItsColourAndCentred) {
  const Surface s =
      draw({{"size", {2, 1}},
            {"layers", {{{"text", "PLAY"}, {"color", "#ff0000"}, {"font_size", 0.5}}}}},
           64);
  ASSERT_TRUE(s);
  int opaque = 0;
  double sum_x = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const SDL_Color c = pixel(s, x, y);
      // Edge pixels of letters are partly covered, so only fully opaque ones are held to the exact
      // colour.
      if (c.a < 255) continue;
      ++opaque;
      sum_x += x;
      EXPECT_TRUE(is_color(s, x, y, 255, 0, 0));
    }
  }
  EXPECT_GT(opaque, 100);
  EXPECT_NEAR(sum_x / opaque, s->w / 2.0, 6);

  const Surface shifted =
      draw({{"size", {2, 1}},
            {"layers", {{{"text", "PLAY"}, {"font_size", 0.5}, {"offset", {0.5, 0}}}}}},
           64);
  const Look look = look_at(shifted);
  // The sprite is 128 pixels wide with its centre at 64, and half a unit at 64 pixels per unit
  // moves the text 32 further right.
  EXPECT_NEAR((look.x0 + look.x1) / 2.0, 64 + 32, 6);
}

TEST_F(SpriteRaster, TextSurfacesAtSeveralSizes) {
  int last_height = 0;
  // The closing 12 asks again for the first size after the others have had the chance to push it
  // out of the cache.
  for (int size : {12, 20, 32, 48, 64, 80, 96, 112, 128, 160, 12}) {  // more sizes than cached
    Surface s(rasterise_text("Yum", SDL_Color{10, 200, 30, 255}, size, *fonts_));
    ASSERT_TRUE(s) << size;
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_GE(s->h, size * 0.9) << size;
    EXPECT_LT(s->h, size * 2) << size;
    // Heights must grow from one size to the next; the test leaves out both uses of 12, as the
    // last one follows 160.
    if (size > 12) {
      EXPECT_GT(s->h, last_height) << size;
    }
    last_height = s->h;
    bool inked = false;
    for (int y = 0; y < s->h && !inked; ++y) {
      for (int x = 0; x < s->w && !inked; ++x) {
        inked = pixel(s, x, y).a == 255 && is_color(s, x, y, 10, 200, 30);
      }
    }
    EXPECT_TRUE(inked) << size;
  }
  Surface blank(rasterise_text("", SDL_Color{255, 255, 255, 255}, 20, *fonts_));
  ASSERT_TRUE(blank);
  // Empty text still yields a surface, one clear pixel wide, so callers need not treat it as a
  // failure; a size of zero is what returns null.
  EXPECT_EQ(blank->w, 1);
  EXPECT_TRUE(clear(blank, 0, 0));
  EXPECT_EQ(rasterise_text("x", SDL_Color{255, 255, 255, 255}, 0, *fonts_), nullptr);
}

TEST_F(SpriteRaster, ImageLayersLoadPngAndSvgFromTheAssetsFolder) {
  const fs::path assets = fs::path(testing::TempDir()) / "yum_raster_assets";
  fs::create_directories(assets / "images");
  {
    // 4 x 2: left half green, right half blue.
    Surface png(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(png);
    // The halves differ in colour so that a mirrored picture can be told from an unmirrored one.
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(png.get(), &left, SDL_MapRGBA(png->format, 0, 255, 0, 255));
    SDL_FillRect(png.get(), &right, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(png.get(), (assets / "images/halves.png").c_str()), 0) << IMG_GetError();
    std::ofstream(assets / "images/dot.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
        << R"(<circle cx="5" cy="5" r="4" fill="#ff0000"/></svg>)";
  }
  const Surface png =
      draw({{"size", {2, 1}}, {"layers", {{{"image", "images/halves.png"}}}}}, 40, assets.string());
  ASSERT_TRUE(png);
  // The 4 x 2 picture is stretched over the 80 x 40 sprite, which puts x 10 well inside the green
  // half and x 70 well inside the blue one.
  EXPECT_TRUE(is_color(png, 10, 20, 0, 255, 0));
  EXPECT_TRUE(is_color(png, 70, 20, 0, 0, 255));

  // Mirrored by a negative scale.
  const Surface mirrored =
      draw({{"size", {2, 1}}, {"layers", {{{"image", "images/halves.png"}, {"scale", {-1, 1}}}}}},
           40, assets.string());
  EXPECT_TRUE(is_color(mirrored, 10, 20, 0, 0, 255));

  const Surface svg =
      draw({{"size", {1, 1}}, {"layers", {{{"image", "images/dot.svg"}}}}}, 50, assets.string());
  ASSERT_TRUE(svg);
  // The dot's radius of 4 in a 10 unit picture becomes 20 pixels here, leaving the corners clear.
  EXPECT_TRUE(is_color(svg, 25, 25, 255, 0, 0));
  EXPECT_TRUE(clear(svg, 1, 1));
  fs::remove_all(assets);
}

TEST_F(SpriteRaster, LayersAreDrawnInOrder) {
  const Surface s = draw({{"size", {1, 1}},
                          {"layers",
                           {{{"shape", "rect"}, {"fill", "#ff0000"}},
                            {{"shape", "circle"}, {"fill", "#0000ff"}, {"size", {0.5, 0.5}}}}}},
                         40);
  // The later circle covers the middle 20 pixels of the rect; drawn the other way round, the rect
  // would hide it.
  EXPECT_TRUE(is_color(s, 20, 20, 0, 0, 255));
  EXPECT_TRUE(is_color(s, 2, 2, 255, 0, 0));
}

TEST_F(SpriteRaster, BadLayersAreReportedByIndex) {
  struct Case {
    json layer;
    const char* message;
  };
  // Messages are matched as fragments, so wording around them may change freely, but the offending
  // key or value has to be named.
  const Case cases[] = {
      {{{"sticker", "x"}, {"size", {1, 1}}},
       "unknown layer kind: it needs an emoji, shape, text or image key (has 'size', 'sticker')"},
      {"circle", "a layer must be an object"},
      {{{"emoji", "🍔"}, {"text", "x"}}, "found both 'emoji' and 'text'"},
      {{{"shape", "star"}}, "unknown shape 'star'"},
      {{{"shape", "rect"}, {"fill", "#12345"}}, "bad colour \"#12345\" for 'fill'"},
      {{{"shape", "rect"}, {"fill", "red"}}, "bad colour \"red\" for 'fill'"},
      {{{"shape", "rect"}, {"outline", 7}}, "bad colour 7 for 'outline'"},
      {{{"emoji", "🍔"}, {"tint", "#zzzzzz"}}, "bad colour \"#zzzzzz\" for 'tint'"},
      {{{"text", "Hi"}, {"color", "#ggg"}}, "for 'color'"},
      {{{"shape", "rect"}, {"colour", "#fff"}}, "unknown key 'colour'"},
      {{{"shape", "circle"}, {"radius", 0.2}}, "'radius' only applies to a rounded_rect"},
      {{{"shape", "rounded_rect"}, {"radius", -1}}, "'radius' must not be negative"},
      {{{"shape", "rect"}, {"outline_width", "thin"}}, "'outline_width' must be a number"},
      {{{"shape", "rect"}, {"offset", {1}}}, "'offset' must be [x, y]"},
      {{{"shape", "rect"}, {"scale", 0}}, "'scale' must be a non-zero number"},
      {{{"shape", "rect"}, {"rotation", "left"}}, "'rotation' must be a number"},
      {{{"shape", "rect"}, {"size", {1, -1}}}, "'size' must be [width, height]"},
      {{{"emoji", ""}}, "'emoji' must be a non-empty string"},
      {{{"emoji", "ж"}}, "the emoji font has no glyph for 'ж'"},
      {{{"text", "Hi"}, {"font_size", -1}}, "'font_size' must be positive"},
      {{{"image", "images/missing.png"}}, "image file 'images/missing.png' not found"},
      // Files named by the catalogue stay in the assets folder and are read only when regular.
      {{{"image", "../outside.png"}}, "'../outside.png' leaves its folder through '..'"},
      {{{"image", "/etc/passwd"}}, "'/etc/passwd' is absolute"},
      {{{"image", "fifo.png"}}, "image file 'fifo.png' is not a regular file"},
      {{{"image", "."}}, "image file '.' is a folder, not a file"},
      {{{"text", std::string(10 << 20, 'x')}}, "'text' is longer than 1000 bytes"},
  };
  const std::string fifo = testing::TempDir() + "/fifo.png";
  // mkfifo fails when the name already exists, so one left by an earlier run is cleared away
  // first.
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it must not wait
  for (const Case& c : cases) {
    // A good layer goes first, so the bad one has index 1 and a report that always said 0 would be
    // caught.
    const json sprite = {{"size", {1, 1}}, {"layers", {{{"shape", "rect"}}, c.layer}}};
    std::string error;
    Surface s(rasterise_sprite(sprite, 32, *fonts_, testing::TempDir(), error));
    // One case holds a text of ten mebibytes; cutting the dump keeps it from flooding the failure
    // output.
    EXPECT_FALSE(s) << c.layer.dump().substr(0, 200);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the layer's index.
    EXPECT_EQ(error.rfind("layers[1]: ", 0), 0u) << error.substr(0, 200);
    EXPECT_NE(error.find(c.message), std::string::npos)
        << c.layer.dump().substr(0, 200) << "\n  error: " << error << "\n  wanted: " << c.message;
  }
}

TEST_F(SpriteRaster, BadSpritesAreReported) {
  struct Case {
    json sprite;
    float ppu;
    const char* message;
  };
  // These faults belong to the sprite as a whole, so no layer index is expected. The size limit
  // applies to pixels: 1000 units at 100 pixels per unit would be 100,000 pixels wide.
  const Case cases[] = {
      {{{"layers", json::array()}}, 10, "'size' is missing"},
      {{{"size", {1, 0}}, {"layers", json::array()}}, 10, "'size' must be"},
      {{{"size", 2}, {"layers", json::array()}}, 10, "'size' must be"},
      {{{"size", {1, 1}}}, 10, "'layers' must be a list"},
      {{{"size", {1, 1}}, {"layers", json::array()}}, 0, "pixels per unit"},
      {{{"size", {1000, 1}}, {"layers", json::array()}}, 100, "too large"},
      {json::array(), 10, "expected an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    Surface s(rasterise_sprite(c.sprite, c.ppu, *fonts_, "", error));
    EXPECT_FALSE(s) << c.sprite.dump();
    EXPECT_NE(error.find(c.message), std::string::npos) << c.sprite.dump() << ": " << error;
  }
}

// An emoji drawn again comes from the kept glyph: the same pixels as the first time, and the
// kept glyphs stay within their bound however many emoji are drawn.
TEST_F(SpriteRaster, AKeptEmojiGlyphDrawsTheSamePixels) {
  const json sprite = {{"size", {1.2, 1}},
                       {"layers", {{{"emoji", "🍔"}, {"rotation", 12}}, {{"emoji", "🍟"}}}}};
  const Surface first = draw(sprite, 90);
  // A non-null result shows that the first drawing left the glyph behind, so the second one can
  // start from it.
  ASSERT_NE(fonts_->kept_glyph("🍔"), nullptr);
  const Surface again = draw(sprite, 90);
  ASSERT_TRUE(first && again);
  // Equal byte counts are required before comparing, as memcmp would otherwise read past the
  // smaller surface.
  ASSERT_EQ(first->h * first->pitch, again->h * again->pitch);
  EXPECT_EQ(std::memcmp(first->pixels, again->pixels, static_cast<size_t>(first->h) * first->pitch),
            0);

  const char* many[] = {"🍕",    "🌮", "🍦", "🧃", "🍩", "🍪",    "🍎", "🍌", "🍇", "🍉", "🥕", "🌽",
                        "🥑", "🍒",    "🍓", "🥝", "🍍", "🥥", "🍋", "🍑", "🍐", "🍈", "🫐", "🍅"};
  // Two dozen other emoji, drawn for their effect on the kept glyphs alone; the surfaces are
  // dropped at once.
  for (const char* e : many) draw({{"size", {1, 1}}, {"layers", {{{"emoji", e}}}}}, 90);
  size_t kept = 0;
  for (const char* e : many)
    if (auto g = fonts_->kept_glyph(e)) kept += g->pixels.size();
  // The bound is counted in pixels, not glyphs: 2 to the power 18 is 262,144. Glyphs already
  // pushed out look up as null and add nothing to the sum.
  EXPECT_LE(kept, size_t{1} << 18) << "the kept glyphs outgrew their bound";
  EXPECT_EQ(fonts_->kept_glyph("🍔"), nullptr) << "the oldest glyph goes first";
}

}  // namespace
