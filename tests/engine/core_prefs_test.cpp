// The preference store survives a kill at any moment and never silently overwrites damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/data/prefs.h"
#include "engine/testing/harness.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const std::string& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "yum-prefs-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(path); }
  std::string path;
};

TEST(Prefs, AbsentReadsZeroAndValuesPersist) {
  TempDir d;
  std::string file = d.path + "/sub/prefs.json";
  {
    stage::Prefs p(file);
    EXPECT_EQ(p.get("Coins"), 0);
    p.set("Coins", 1500);
    p.set("burger", 1);
  }
  stage::Prefs again(file);
  EXPECT_EQ(again.get("Coins"), 1500);
  EXPECT_EQ(again.get("burger"), 1);
  EXPECT_TRUE(again.load_warning().empty());
}

TEST(Prefs, SurvivesAKillInTheMiddleOfABurstOfWrites) {
  TempDir d;
  std::string file = d.path + "/prefs.json";
  std::mt19937 rng(7);
  for (int round = 0; round < 12; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Every write keeps "a" and "b" equal, so any state on disk is one that was written.
      stage::Prefs p(file);
      p.set("b", p.get("a"));  // finishes the pair the last round may have left half written
      for (int i = p.get("a") + 1;; ++i) {
        p.set("a", i);
        p.set("b", i);
        p.set("b", i);
      }
    }
    ::usleep(2000 + rng() % 20000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!fs::exists(file)) continue;  // killed before its first write
    auto j = nlohmann::json::parse(read_file(file), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "round " << round;
    int a = j.value("a", 0), b = j.value("b", 0);
    EXPECT_TRUE(b == a || b == a - 1) << "a=" << a << " b=" << b;
  }
  ASSERT_TRUE(fs::exists(file));
  stage::Prefs after(file);
  EXPECT_TRUE(after.load_warning().empty());
  EXPECT_GT(after.get("a"), 0);
}

TEST(Prefs, DamagedFileIsSetAsideAndReported) {
  struct Case {
    const char* text;
    const char* reason;
  };
  for (const Case& c :
       {Case{"{ \"Coins\": 12", "it is not valid JSON at line 1, column "},
        Case{"[1, 2]", "it is not a JSON object"},
        Case{"{ \"Coins\": \"lots\" }", "the value of 'Coins' is not a whole number"}}) {
    TempDir d;
    std::string file = d.path + "/prefs.json";
    std::ofstream(file) << c.text;
    stage::testing::HarnessOptions o;
    o.prefs_path = file;
    stage::testing::Harness h(o);
    EXPECT_EQ(h.prefs().get("Coins"), 0);
    ASSERT_TRUE(fs::exists(file + ".damaged")) << c.text;
    EXPECT_EQ(read_file(file + ".damaged"), c.text);
    bool warned = false;
    for (const auto& l : h.log().lines())
      warned |= l.level == stage::LogLevel::Warning && l.text.find(c.reason) != std::string::npos &&
                l.text.find(file + ".damaged") != std::string::npos;
    EXPECT_TRUE(warned) << c.text;
    h.prefs().set("Coins", 5);  // a new file; the damaged one is still kept
    EXPECT_EQ(read_file(file + ".damaged"), c.text);
  }
}

}  // namespace
