// The player is told when progress cannot be kept: once at the first failed save of a run, in the
// frame it fails, and once when a damaged save makes the game start afresh; a tool run only logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/game_app.h"
#include "app/progress_alerts.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "tests/app_run.h"

namespace fs = std::filesystem;

namespace {

// The titles of the alerts shown so far.
using Shown = std::vector<std::string>;
const Shown kNotSaved = {app::kProgressNotSaved.title};
const Shown kNotRead = {app::kProgressNotRead.title};

// The cast to a reference throws std::bad_cast if the world runs with another alert service, so a
// wrong setup fails the test instead of reading as no alerts.
const std::vector<stage::HeadlessAlert::Shown>& alerts(stage::World& world) {
  return dynamic_cast<stage::HeadlessAlert&>(*world.services().alert).shown();
}

Shown shown(stage::World& world) {
  Shown titles;
  for (const auto& a : alerts(world)) titles.push_back(a.title);
  return titles;
}

// Counts matching lines, and only those at warning level, so a repeated warning shows up as 2.
int warnings_naming(const stage::Log& log, const std::string& part) {
  int n = 0;
  for (const auto& l : log.lines())
    n += l.level == stage::LogLevel::Warning && l.text.find(part) != std::string::npos;
  return n;
}

// Declared before the harness or game in each test, so it is destroyed after them and the folder
// outlasts anything they may still write.
struct TempDir {
  TempDir() : path(app_test::make_temp_dir()) {}
  ~TempDir() { fs::remove_all(path); }
  std::string path;
};

TEST(ProgressAlerts, AFailedSaveIsToldOnceInTheFrameItFailsAndPlayGoesOn) {
  TempDir d;
  // A plain file where the save's folder should be makes writes fail until it is removed below.
  std::ofstream(d.path + "/blocker") << "x";
  const std::string file = d.path + "/blocker/prefs.json";
  stage::testing::HarnessOptions o;
  o.prefs_path = file;
  stage::testing::Harness h(o);
  app::tell_player_about_progress(h.world());
  EXPECT_EQ(shown(h.world()), Shown{});  // a folder out of reach is no damaged save

  // The main menu writes the balance back as it starts.
  ASSERT_TRUE(h.load_scene("MainMenu"));
  // The check comes before the step, so it covers each frame up to the failing one. The loop
  // leaves right after the step that sets write_error, and the alert must already be there with no
  // further step. The 300 frames only bound the wait.
  for (int frame = 0; frame < 300 && h.prefs().write_error().empty(); ++frame) {
    EXPECT_EQ(shown(h.world()), Shown{});
    h.step();
  }
  ASSERT_FALSE(h.prefs().write_error().empty());
  EXPECT_EQ(shown(h.world()), kNotSaved);
  EXPECT_TRUE(alerts(h.world()).at(0) ==
              (stage::HeadlessAlert::Shown{app::kProgressNotSaved.title,
                                           app::kProgressNotSaved.message, "OK"}));
  const std::string said = "preferences file '" + file + "' not saved: ";
  EXPECT_EQ(warnings_naming(h.log(), said), 1);

  // Play goes on, the coins counted; nothing more is said.
  h.seconds(2);
  // The balance lives on in memory while the file cannot be written: 250 is added to 0 and read
  // back.
  EXPECT_EQ(h.prefs().add("Coins", 250), 250);
  h.prefs().set("burger", 1);
  EXPECT_EQ(h.prefs().get("Coins"), 250);
  EXPECT_EQ(shown(h.world()), kNotSaved);
  EXPECT_EQ(warnings_naming(h.log(), said), 1);

  // The folder is there again: the next change lands, with the whole run's values.
  fs::remove(d.path + "/blocker");
  h.prefs().add("Coins", 10);
  EXPECT_TRUE(h.prefs().write_error().empty()) << h.prefs().write_error();
  // A fresh Prefs reads the file itself. It must hold 250 + 10 = 260 and also the burger value set
  // while writing failed, so one write carries the earlier changes too.
  EXPECT_EQ(stage::Prefs(file).get("Coins"), 260);
  EXPECT_EQ(stage::Prefs(file).get("burger"), 1);
  EXPECT_EQ(shown(h.world()), kNotSaved);
  EXPECT_EQ(warnings_naming(h.log(), said), 1);
}

TEST(ProgressAlerts, AtTheStartOnlyASaveThatCouldNotBeReadIsTold) {
  struct Case {
    const char* name;
    void (*make)(const std::string& data);  // the folder of prefs.json
    // Binding Shown{} here keeps that temporary alive as long as cases, which holds because Case
    // is filled by braces; a constructor taking the reference would leave it dangling.
    const Shown& alerts;
  };
  const Case cases[] = {
      {"not JSON",
       [](const std::string& data) {
         fs::create_directory(data);
         std::ofstream(data + "/prefs.json") << "{ \"Coins\": 12";
       },
       kNotRead},
      {"a folder in its place",
       [](const std::string& data) { fs::create_directories(data + "/prefs.json"); }, kNotRead},
      {"a value an int cannot hold, the rest kept",
       [](const std::string& data) {
         fs::create_directory(data);
         // 4294967296 is 2 to the 32nd, too large for a 32-bit int, while Coins stays readable.
         std::ofstream(data + "/prefs.json") << R"({ "Coins": 12, "p": 4294967296 })";
       },
       Shown{}},
      {"a good save",
       [](const std::string& data) {
         fs::create_directory(data);
         std::ofstream(data + "/prefs.json") << R"({ "Coins": 12 })";
       },
       Shown{}},
      {"a first run", [](const std::string&) {}, Shown{}},
      {"its folder out of reach", [](const std::string& data) { std::ofstream(data) << "x"; },
       Shown{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    // The path does not exist yet, so a case may make the folder, leave it out or put a file in
    // its place.
    c.make(d.path + "/data");
    stage::testing::HarnessOptions o;
    o.prefs_path = d.path + "/data/prefs.json";
    stage::testing::Harness h(o);
    app::tell_player_about_progress(h.world());
    h.step(10);
    EXPECT_EQ(shown(h.world()), c.alerts);
  }
}

TEST(ProgressAlerts, AToolRunOnlyLogsADamagedSave) {
  struct Case {
    const char* name;
    bool screenshot;
    const Shown& alerts;
    // Whether the damaged file ends up beside the original path with .damaged added, which is
    // expected of the playing run but not of the screenshot.
    bool set_aside;
  };
  const Case cases[] = {{"headless play", false, kNotRead, true},
                        {"a screenshot", true, Shown{}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    const std::string file = d.path + "/prefs.json";
    std::ofstream(file) << "{ oops";
    app::Options o;
    o.assets = YUM_TEST_ASSETS "/sdl";
    o.prefs = file;
    // Exactly one of headless and screenshot is set in each pass, so the difference in outcome
    // comes from that choice alone.
    o.headless = !c.screenshot;
    if (c.screenshot) o.screenshot = d.path + "/shot.png";
    o.frames = 3;
    app::GameApp game(o);
    ASSERT_EQ(game.start(), 0);
    while (game.frame()) {
    }
    EXPECT_EQ(shown(game.world()), c.alerts);
    EXPECT_EQ(warnings_naming(game.world().log(), "preferences file '" + file + "' is damaged"), 1);
    EXPECT_EQ(fs::exists(file + ".damaged"), c.set_aside);
    EXPECT_EQ(game.finish(), 0);
  }
}

}  // namespace
