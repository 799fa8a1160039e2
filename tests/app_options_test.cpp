/*
 * Feeds argument lists to parse_options and checks the result, which carries both the parsed
 * options and an error text. Accepted lists are compared field by field, including the defaults an
 * empty list leaves. Rejected lists must fail ok() and give a message containing a set fragment.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using app::parse_options;

TEST(AppOptions, EveryOptionIsRead) {
  auto p = parse_options({"--scene", "Burger", "--prefs", "/tmp/p.json", "--seed", "42",
                          "--headless", "--seconds", "2.5", "--screenshot", "out.png", "--size",
                          "800x600", "--assets", "/a", "--stats", "--record", "r.jsonl"});
  ASSERT_TRUE(p.ok()) << p.error;
  const auto& o = p.options;
  EXPECT_EQ(o.scene, "Burger");
  EXPECT_EQ(o.prefs, "/tmp/p.json");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_DOUBLE_EQ(o.seconds.value_or(0), 2.5);
  // An absent limit stays empty rather than becoming zero. --frames and --seconds exclude each
  // other, so only one is given here.
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.assets, "/a");
  EXPECT_TRUE(o.stats);
  EXPECT_EQ(o.record, "r.jsonl");
  EXPECT_TRUE(o.offscreen());
}

TEST(AppOptions, DefaultsOpenTheWindowOnSceneZero) {
  auto p = parse_options({});
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.options.scene, "");  // build index 0
  EXPECT_EQ(p.options.width, 1280);
  EXPECT_EQ(p.options.height, 720);
  EXPECT_FALSE(p.options.offscreen());
  EXPECT_FALSE(p.options.seed.has_value());
  auto f = parse_options({"--fullscreen", "--frames", "3", "--replay", "in.jsonl", "--help"});
  ASSERT_TRUE(f.ok()) << f.error;
  EXPECT_TRUE(f.options.fullscreen);
  EXPECT_TRUE(f.options.help);
  EXPECT_EQ(f.options.frames, 3);
  EXPECT_EQ(f.options.replay, "in.jsonl");
}

TEST(AppOptions, ErrorsNameTheOption) {
  struct Case {
    std::vector<std::string> args;
    // A fragment looked for anywhere in the error, so the rest of the wording can change freely.
    const char* message;
  };
  // Values must be used up whole: 12ab and 1280x720x3 are refused, not cut to 12 and 1280x720.
  // Zero is out of range for a frame count and for a width. The last three lists hold options that
  // clash only when given together.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"scene1"}, "unexpected argument 'scene1'"},
      {{"--scene"}, "--scene needs"},
      {{"--seed", "-1"}, "--seed '-1'"},
      {{"--seed", "12ab"}, "--seed '12ab'"},
      {{"--frames", "0"}, "--frames '0'"},
      {{"--frames", "2.5"}, "--frames '2.5'"},
      {{"--seconds", "-1"}, "--seconds '-1'"},
      {{"--seconds", "nan"}, "--seconds 'nan'"},
      {{"--size", "1280"}, "--size '1280'"},
      {{"--size", "0x720"}, "--size '0x720'"},
      {{"--size", "1280x720x3"}, "--size '1280x720x3'"},
      {{"--screenshot", "shot.jpg"}, "--screenshot 'shot.jpg'"},
      {{"--frames", "5", "--seconds", "1"}, "cannot both"},
      {{"--record", "a", "--replay", "a"}, "same file"},
      {{"--headless", "--fullscreen"}, "needs a window"},
  };
  for (const auto& c : cases) {
    auto p = parse_options(c.args);
    EXPECT_FALSE(p.ok()) << c.args[0];
    EXPECT_NE(p.error.find(c.message), std::string::npos) << "got: " << p.error;
  }
}

}  // namespace
