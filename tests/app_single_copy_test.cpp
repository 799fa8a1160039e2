// Two copies of the game on the same user folders would overwrite each other's coins and empty
// each other's log: the second is refused while the first runs, and starts once it has ended,
// however it ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/app_run.h"

namespace fs = std::filesystem;

namespace {

// Whether some process holds the lock file, as the game takes it.
bool held(const std::string& lock) {
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return taken;
}

bool becomes_held(const std::string& lock) {
  for (int i = 0; i < 1000; ++i) {
    if (held(lock)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// User folders of a player's own, with some coins and a log of an earlier run.
struct Player {
  Player() : dir(app_test::make_temp_dir()) {
    fs::create_directories(dir + "/data/yumstreet");
    fs::create_directories(dir + "/state/yumstreet");
    std::ofstream(prefs()) << R"({ "Coins": 10 })";
    std::ofstream(log()) << "the first copy's log\n";
  }
  ~Player() { fs::remove_all(dir); }
  std::string env(const std::string& more = "") const {
    return "XDG_DATA_HOME=" + dir + "/data XDG_STATE_HOME=" + dir +
           "/state XDG_CONFIG_HOME=" + dir + "/config " + more;
  }
  std::string prefs() const { return dir + "/data/yumstreet/prefs.json"; }
  std::string log() const { return dir + "/state/yumstreet/yumstreet.log"; }
  std::string dir;
};

const std::string kGame = "--assets " YUM_TEST_ASSETS "/sdl ";
const std::string kWindow = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(AppSingleCopy, ASecondCopyIsRefusedWhileTheFirstRunsAndStartsOnceItIsKilled) {
  Player player;
  const std::string before = app_test::read_text(player.prefs());
  app_test::Started first(kGame + "--headless --frames 100000000", player.env());
  ASSERT_TRUE(becomes_held(player.prefs() + ".lock"));
  struct Mode {
    const char* name;
    std::string args, env;
  };
  const Mode modes[] = {{"headless", "--headless --frames 2", ""},
                        {"window", "--frames 2", kWindow}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.name);
    auto second = app_test::run_yumstreet(kGame + m.args, player.env(m.env));
    EXPECT_EQ(second.code, 1) << second.err;
    EXPECT_NE(second.err.find("the game is already running on these folders"), std::string::npos)
        << second.err;
    EXPECT_EQ(app_test::read_text(player.prefs()), before);
    EXPECT_EQ(app_test::read_text(player.log()), "the first copy's log\n");
  }
  // A copy on folders of its own is not affected; nor are the tools, which write nothing there.
  EXPECT_EQ(app_test::run_yumstreet(kGame + "--headless --frames 2").code, 0);
  const std::string png = player.dir + "/shot.png";
  auto shot = app_test::run_yumstreet(kGame + "--screenshot " + png, player.env());
  EXPECT_EQ(shot.code, 0) << shot.err;
  EXPECT_TRUE(fs::exists(png));
  auto check = app_test::run_yumstreet(kGame + "--check-scenes", player.env());
  EXPECT_EQ(check.code, 0) << check.err;
  EXPECT_EQ(app_test::read_text(player.prefs()), before);

  first.kill();  // as a crash would: the game tidies nothing
  auto after = app_test::run_yumstreet(kGame + "--headless --frames 2", player.env());
  EXPECT_EQ(after.code, 0) << after.err;
  // And once that one has ended in the usual way, the next starts too, in a window as well.
  auto window = app_test::run_yumstreet(kGame + "--frames 2", player.env(kWindow));
  EXPECT_EQ(window.code, 0) << window.err;
}

TEST(AppSingleCopy, TwoWindowsOnOneLogFolderAreOneTooMany) {
  Player player;
  // Each window keeps its own preferences, but both would write the one log. The game's own
  // start scene writes log lines as it starts.
  app_test::Started first("--prefs " + player.dir + "/a.json", player.env(kWindow));
  ASSERT_TRUE(becomes_held(player.dir + "/state/yumstreet/yumstreet.log.lock"));
  for (int i = 0; i < 500 && app_test::read_text(player.log()).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string lines = app_test::read_text(player.log());
  ASSERT_FALSE(lines.empty());
  auto second = app_test::run_yumstreet("--scene 1 --frames 2 --prefs " + player.dir + "/b.json",
                                        player.env(kWindow));
  EXPECT_EQ(second.code, 1) << second.err;
  EXPECT_NE(second.err.find("yumstreet.log.lock is held"), std::string::npos) << second.err;
  EXPECT_FALSE(fs::exists(player.dir + "/b.json"));
  // The first's log is its own: not emptied under it, so no hole of NUL bytes either.
  const std::string after = app_test::read_text(player.log());
  EXPECT_EQ(after.compare(0, lines.size(), lines), 0) << after;
  EXPECT_EQ(after.find('\0'), std::string::npos);
  first.kill();
  auto next = app_test::run_yumstreet(kGame + "--frames 2 --prefs " + player.dir + "/b.json",
                                      player.env(kWindow));
  EXPECT_EQ(next.code, 0) << next.err;
}

}  // namespace
