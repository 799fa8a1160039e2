// A screenshot is taken beside the player's game: it reads the preferences but never writes,
// copies or moves them, even of a scene that writes them as it plays and of a file that a game
// run would mend.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/app_run.h"

namespace fs = std::filesystem;

namespace {

// What a run could change in the preference folder: the file's bytes, its inode and its last
// change, and the names in the folder.
struct Folder {
  std::string bytes;
  ino_t inode = 0;
  timespec changed{};
  std::set<std::string> names;

  static Folder of(const std::string& file) {
    Folder f;
    f.bytes = app_test::read_text(file);
    struct stat s {};
    if (::stat(file.c_str(), &s) == 0) {
      f.inode = s.st_ino;
      f.changed = s.st_mtim;
    }
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path()))
      f.names.insert(e.path().filename().string());
    return f;
  }
  bool operator==(const Folder& o) const {
    return bytes == o.bytes && inode == o.inode && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec && names == o.names;
  }
};

// A player's data folder holding one preference file.
struct Player {
  explicit Player(const std::string& prefs_text) : dir(app_test::make_temp_dir()) {
    fs::create_directories(dir + "/data/yumstreet");
    std::ofstream(prefs()) << prefs_text;
  }
  ~Player() { fs::remove_all(dir); }
  std::string prefs() const { return dir + "/data/yumstreet/prefs.json"; }
  app_test::Run run(const std::string& args) const {
    return app_test::run_yumstreet(args, "XDG_DATA_HOME=" + dir + "/data");
  }
  std::string dir;
};

TEST(AppScreenshotPrefs, AScreenshotLeavesThePreferenceFolderAsItWas) {
  struct Case {
    const char* name;
    const char* prefs;
  };
  // The main menu stores the balance as it opens, creating the key on a first run; a game run
  // also moves a file that is not JSON aside and copies one with a value no int holds.
  const Case cases[] = {
      {"a scene that writes as it plays", R"({ "helper2": 1 })"},
      {"a file that is not JSON", "{ oops"},
      {"a value out of range", R"({ "helper2": 1, "big": 4294967296 })"},
  };
  const std::string scene = "--scene 1 --seconds 1 ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // A game run on the same folder does change it, so the screenshot has something to leave.
      Player player(c.prefs);
      const Folder before = Folder::of(player.prefs());
      auto game = player.run("--headless " + scene);
      EXPECT_EQ(game.code, 0) << game.err;
      EXPECT_FALSE(Folder::of(player.prefs()) == before);
    }
    Player player(c.prefs);
    const Folder before = Folder::of(player.prefs());
    const std::string png = player.dir + "/shot.png";
    auto shot = player.run(scene + "--screenshot " + png);
    EXPECT_EQ(shot.code, 0) << shot.err;
    EXPECT_TRUE(fs::exists(png));
    const Folder after = Folder::of(player.prefs());
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.changed.tv_sec, before.changed.tv_sec);
    EXPECT_EQ(after.changed.tv_nsec, before.changed.tv_nsec);
    EXPECT_EQ(after.names, before.names);
  }
}

}  // namespace
