// yumstreet's command line as a user meets it: bad options, no display, broken scenes and
// fonts, each a clear message and the right exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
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

TEST(AppCli, ADisplayWithNoServerSaysNoWindowAndExits) {
  // timeout: a run that spins unseen ends with 124 instead of holding up the tests. The
  // sanitizer build's leak check is off: libdbus, under SDL's display probe, keeps a buffer.
  auto r = run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl",
                         "ASAN_OPTIONS=detect_leaks=0 DISPLAY=:97 timeout 20");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("no window could be opened"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(":97"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(AppCli, AnAssetsFolderThatIsNotOneSaysWhatItIs) {
  namespace fs = std::filesystem;
  const fs::path dir = app_test::make_temp_dir();
  fs::create_directories(dir / "empty");
  std::ofstream(dir / "plain") << "{}";
  fs::create_directories(dir / "locked");
  std::ofstream(dir / "locked" / "sprites.json") << "{}";
  fs::permissions(dir / "locked", fs::perms::none);
  struct Case {
    std::string folder;
    const char* says;
  };
  std::vector<Case> cases = {{(dir / "missing").string(), "no such folder"},
                             {(dir / "plain").string(), "is a file, not a folder"},
                             {(dir / "empty").string(), "is an empty folder"}};
  if (::geteuid() != 0)  // root reads any folder
    cases.push_back({(dir / "locked").string(), "cannot be read"});
  for (const Case& c : cases) {
    for (const char* mode : {"--headless", "--check-scenes"}) {
      auto r = run_yumstreet("--assets " + c.folder + " " + mode);
      EXPECT_EQ(r.code, 1) << c.folder << " " << mode;
      EXPECT_NE(r.err.find("'" + c.folder + "'"), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
  }
  fs::permissions(dir / "locked", fs::perms::owner_all);
  fs::remove_all(dir);
}

TEST(AppCli, HeadlessLogIsStandardOutputWithProblemsAlsoOnStandardError) {
  // Consent given: the start scene makes the ads object and opens the main menu, which asks
  // for a banner (a debug line); the scene started alone has no ads object (a warning).
  const std::string dir = app_test::make_temp_dir();
  std::ofstream(dir + "/prefs.json") << R"({ "consent": 1 })";
  auto r = run_yumstreet("--headless --seconds 6 --prefs " + dir + "/prefs.json");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("requesting banner with AdUnit: "), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("requesting banner"), std::string::npos) << r.err;
  auto alone = run_yumstreet("--headless --scene MainMenu --frames 2 --prefs " + dir + "/p2.json");
  const std::string warning = "MainMenu: no ads object exists; advert skipped";
  EXPECT_NE(alone.err.find("warning: " + warning), std::string::npos) << alone.err;
  EXPECT_NE(alone.out.find("warning: " + warning), std::string::npos) << alone.out;
  std::filesystem::remove_all(dir);
}

TEST(AppCli, OnlyHeadlessRunsFasterThanTheFrameRate) {
  // 30 frames at 60 a second take at least half a second when paced; a paced run cannot be
  // faster than that however busy the machine is.
  const std::string png = app_test::make_temp_dir() + "/x.png";
  const auto t0 = std::chrono::steady_clock::now();
  auto paced = run_yumstreet("--assets " YUM_TEST_ASSETS "/sdl --frames 30 --screenshot " + png);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(paced.code, 0) << paced.err;
  EXPECT_GE(seconds, 0.45);
  std::filesystem::remove_all(std::filesystem::path(png).parent_path());
}

}  // namespace
