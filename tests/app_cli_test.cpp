// yumstreet's command line as a user meets it: bad options, no display, broken scenes and
// fonts, each a clear message and the right exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app_run.h"

namespace {

using app_test::run_yumstreet;

TEST(AppCli, BadOptionsPrintUsageAndExitWithTwo) {
  for (const char* args : {"--bogus", "--frames 0", "--size 12", "--scene", "--seed x"}) {
    auto r = run_yumstreet(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("usage: yumstreet"), std::string::npos) << args << ": " << r.err;
  }
  auto help = run_yumstreet("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
}

TEST(AppCli, NoDisplaySuggestsHeadlessOrScreenshot) {
  auto r = run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos);
  EXPECT_NE(r.err.find("--screenshot"), std::string::npos);
}

TEST(AppCli, SceneWithErrorsIsRefusedWithItsErrors) {
  auto r = run_yumstreet("--assets " YUM_TEST_ASSETS "/core --scene Broken --headless");
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.err.find("broken.json"), std::string::npos) << r.err;
  auto missing = run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl --scene 7 --headless");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("no scene '7'"), std::string::npos) << missing.err;
  auto good = run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl --headless --frames 5");
  EXPECT_EQ(good.code, 0) << good.err;
}

TEST(AppCli, MissingFontIsAnErrorAtStart) {
  namespace fs = std::filesystem;
  const fs::path dir = app_test::make_temp_dir();
  fs::copy(YUM_TEST_ASSETS "/sdl", dir, fs::copy_options::recursive);
  std::ofstream(dir / "settings.json") << R"({ "emoji_font": "/nowhere/emoji.ttf" })";
  auto r = run_yumstreet("--assets " + dir.string() + " --screenshot " + (dir / "x.png").string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("/nowhere/emoji.ttf"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir / "x.png"));
  fs::remove_all(dir);
}

}  // namespace
