// The real program on a data folder it cannot use: it says so at the start without calling
// anything damaged or moving anything, warns once when the first save fails, plays on, and
// ends with the standard-error line and exit code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app_run.h"

namespace fs = std::filesystem;

namespace {

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool anything_set_aside(const std::string& dir) {
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().find(".damaged") != std::string::npos) return true;
  return false;
}

// The main menu writes the balance back 0.8 s after it starts.
const std::string kPlay = "--scene MainMenu --seconds 2 ";

TEST(AppUnsavedProgress, AHeadlessRunSaysOnceThatProgressIsNotSavedAndEndsWithOne) {
  struct Case {
    const char* name;
    std::string args, env;  // after the folder of the test
    std::string folder;     // the one out of reach, under the folder of the test
  };
  const Case cases[] = {
      {"--prefs", "--prefs @/blocker/prefs.json", "", "/blocker"},
      {"XDG_DATA_HOME", "", "XDG_DATA_HOME=@/blocker/x", "/blocker/x/yumstreet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = app_test::make_temp_dir();
    std::ofstream(dir + "/blocker") << "x";
    auto with_dir = [&dir](std::string s) {
      for (size_t at = s.find('@'); at != std::string::npos; at = s.find('@'))
        s.replace(at, 1, dir);
      return s;
    };
    auto r = app_test::run_yumstreet("--headless " + kPlay + with_dir(c.args), with_dir(c.env));
    const std::string folder = dir + c.folder;
    const std::string file = folder + "/prefs.json";
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(occurrences(r.err, "warning: cannot reach the folder '" + folder +
                                     "' of preferences file '" + file + "'"),
              1)
        << r.err;
    EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
    const std::string warned = "warning: preferences file '" + file + "' not saved: ";
    const std::string at_exit = "yumstreet: preferences not saved: ";
    EXPECT_EQ(occurrences(r.err, warned), 1) << r.err;
    EXPECT_EQ(occurrences(r.out, warned), 1) << r.out;  // standard output is the log headless
    EXPECT_EQ(occurrences(r.err, at_exit), 1) << r.err;
    EXPECT_LT(r.err.find(warned), r.err.find(at_exit)) << r.err;
    EXPECT_FALSE(anything_set_aside(dir));
    EXPECT_EQ(app_test::read_text(dir + "/blocker"), "x");
    fs::remove_all(dir);
  }
}

TEST(AppUnsavedProgress, AWindowRunWarnsInItsLogFileAndRaisesTheAlert) {
  // SDL's dummy driver has no message box: the alert's failure to show is logged, which shows
  // that it was raised.
  const std::string dir = app_test::make_temp_dir();
  std::ofstream(dir + "/blocker") << "x";
  auto r =
      app_test::run_yumstreet(kPlay,
                              "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                              "XDG_STATE_HOME=" +
                                  dir + "/state XDG_DATA_HOME=" + dir + "/blocker/x timeout 60");
  EXPECT_EQ(r.code, 1) << r.err;
  const std::string log = app_test::read_text(dir + "/state/yumstreet/yumstreet.log");
  EXPECT_EQ(occurrences(log, "warning: preferences file '" + dir +
                                 "/blocker/x/yumstreet/prefs.json' not saved: "),
            1)
      << log;
  EXPECT_EQ(occurrences(log, "alert 'Progress can't be saved'"), 1) << log;
  EXPECT_NE(r.err.find("yumstreet: preferences not saved: "), std::string::npos) << r.err;
  fs::remove_all(dir);
}

}  // namespace
