// The preference store survives a kill at any moment and never silently overwrites damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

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

int warnings(stage::testing::Harness& h) {
  int n = 0;
  for (const auto& l : h.log().lines()) n += l.level == stage::LogLevel::Warning;
  return n;
}

TEST(Prefs, ValuesThatCannotBeHeldAreReportedAndTheOtherKeysKept) {
  std::string many = "{";
  for (int i = 0; i < 3000; ++i)
    many += (i ? ", " : "") + ("\"k" + std::to_string(i) + "\": ") +
            (i == 1500 ? "2147483648" : std::to_string(i));
  many += "}";
  struct Case {
    std::string text;
    std::string reason;
    std::map<std::string, int> kept;
    size_t count;
  };
  const Case cases[] = {
      {R"({ "Coins": 120, "p": 4294967296, "burger": 1 })",
       "the value of 'p', 4294967296, is out of range (-2147483648 to 2147483647)",
       {{"Coins", 120}, {"burger", 1}},
       2},
      {many,
       "the value of 'k1500', 2147483648, is out of range",
       {{"k0", 0}, {"k2999", 2999}},
       2999},
      {R"({ "Coins": -2147483649, "a": -2147483648 })",
       "the value of 'Coins', -2147483649, is out",
       {{"a", INT_MIN}},
       1},
      {R"({ "Coins": 5, "name": "x", "list": [1] })",
       "the value of 'list' is not a whole number, and 1 more",
       {{"Coins", 5}},
       1},
      // A key of megabytes is named by its start and its length.
      {"{ \"Coins\": 7, \"" + std::string(3 << 20, 'k') + "\": 4294967296 }",
       "the value of '" + std::string(60, 'k') + "...' (3145728 bytes), 4294967296, is out",
       {{"Coins", 7}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TempDir d;
    const std::string file = d.path + "/prefs.json";
    std::ofstream(file) << c.text;
    {
      stage::testing::HarnessOptions o;
      o.prefs_path = file;
      stage::testing::Harness h(o);
      EXPECT_EQ(h.prefs().values().size(), c.count);
      for (const auto& [key, value] : c.kept) EXPECT_EQ(h.prefs().get(key), value) << key;
      EXPECT_EQ(warnings(h), 1);
      const std::string& w = h.prefs().load_warning();
      EXPECT_LT(w.size(), 1000u);
      EXPECT_NE(w.find(c.reason), std::string::npos) << w.substr(0, 300);
      EXPECT_NE(w.find("kept it as '" + file + ".damaged'"), std::string::npos) << w.substr(0, 300);
    }
    // The file as it was is kept; the store now holds the other keys, so the next start is clean.
    EXPECT_EQ(read_file(file + ".damaged"), c.text);
    stage::Prefs again(file);
    EXPECT_TRUE(again.load_warning().empty()) << again.load_warning();
    EXPECT_EQ(again.values().size(), c.count);
    for (const auto& [key, value] : c.kept) EXPECT_EQ(again.get(key), value) << key;
  }
}

TEST(Prefs, AReadOnlyStoreReadsTheFileButNeverChangesIt) {
  struct Case {
    const char* name;
    const char* text;
    int coins;  // as read
  };
  const Case cases[] = {
      {"good", R"({ "Coins": 7 })", 7},
      {"not JSON", "{ oops", 0},
      {"a value an int cannot hold", R"({ "Coins": 7, "big": 4294967296 })", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    const std::string path = d.path + "/prefs.json";
    std::ofstream(path) << c.text;
    stage::Prefs p(path, true);
    EXPECT_EQ(p.get("Coins"), c.coins);
    p.add("Coins", 10);  // kept for the run
    EXPECT_EQ(p.get("Coins"), c.coins + 10);
    EXPECT_TRUE(p.write_error().empty());
    EXPECT_EQ(read_file(path), c.text);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
  }
}

TEST(Prefs, AnEmptyFileReadsAsNoValuesAndStaysWhereItIs) {
  for (const char* text : {"", "\n  \n"}) {
    TempDir d;
    const std::string file = d.path + "/prefs.json";
    std::ofstream(file) << text;
    stage::Prefs p(file);
    EXPECT_TRUE(p.values().empty());
    EXPECT_TRUE(p.load_warning().empty()) << p.load_warning();
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    p.set("Coins", 3);
    EXPECT_EQ(stage::Prefs(file).get("Coins"), 3);
  }
}

TEST(Prefs, OnlyARegularFileOfBoundedSizeIsRead) {
  struct Case {
    const char* name;
    void (*make)(const std::string& file);
    const char* reason;
  };
  const Case cases[] = {
      // A FIFO with no writer would wait for ever; /dev/zero would never end.
      {"fifo", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "it is not a regular file"},
      {"endless", [](const std::string& f) { fs::create_symlink("/dev/zero", f); },
       "it is not a regular file"},
      {"folder", [](const std::string& f) { fs::create_directory(f); },
       "it is a folder, not a file"},
      {"huge",
       [](const std::string& f) {
         std::ofstream(f) << "{}";
         fs::resize_file(f, 5u << 20);
       },
       "it is larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    const std::string file = d.path + "/prefs.json";
    c.make(file);
    const auto before = fs::symlink_status(file).type();
    stage::Prefs p(file);
    EXPECT_NE(p.load_warning().find(c.reason), std::string::npos) << p.load_warning();
    EXPECT_EQ(fs::symlink_status(file + ".damaged").type(), before);  // kept, as it was
    p.set("Coins", 7);
    EXPECT_EQ(stage::Prefs(file).get("Coins"), 7);
  }
}

TEST(Prefs, AddingStopsAtTheLimitsInsteadOfWrapping) {
  struct Case {
    int start, delta, sum;
  };
  const Case cases[] = {{100, 20, 120},
                        {100, -120, -20},
                        {2147483632, 20, INT_MAX},
                        {INT_MAX, 1, INT_MAX},
                        {INT_MIN + 5, -10, INT_MIN},
                        {INT_MIN, INT_MAX, -1}};
  TempDir d;
  const std::string file = d.path + "/prefs.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.delta));
    stage::Prefs p(file);
    p.set("Coins", c.start);
    EXPECT_EQ(p.add("Coins", c.delta), c.sum);
    EXPECT_EQ(stage::Prefs(file).get("Coins"), c.sum);
  }
}

// Every file and folder under `dir` whose name holds ".damaged".
std::vector<std::string> set_aside_under(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().find(".damaged") != std::string::npos)
      found.push_back(e.path().string());
  return found;
}

int warnings_naming(stage::testing::Harness& h, const std::string& part) {
  int n = 0;
  for (const auto& l : h.log().lines())
    n += l.level == stage::LogLevel::Warning && l.text.find(part) != std::string::npos;
  return n;
}

TEST(Prefs, AFolderThatCannotBeReachedIsSaidSoAndNothingIsMoved) {
  struct Case {
    const char* name;
    const char* file;    // under the test's folder
    const char* folder;  // the one named
    const char* reason;
    bool read_only;
  };
  std::vector<Case> cases = {
      {"a file where its folder should be", "blocker/prefs.json", "blocker",
       "(it is a file, not a folder)", false},
      {"a file further up", "blocker/x/yumstreet/prefs.json", "blocker/x/yumstreet",
       "(Not a directory)", false},
      {"a tool run", "blocker/prefs.json", "blocker", "(it is a file, not a folder)", true},
  };
  if (::geteuid() != 0)  // root searches any folder
    cases.push_back({"a folder that may not be searched", "locked/prefs.json", "locked",
                     "(Permission denied)", false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    std::ofstream(d.path + "/blocker") << "not a folder";
    fs::create_directory(d.path + "/locked");
    std::ofstream(d.path + "/locked/prefs.json") << R"({ "Coins": 40 })";
    fs::permissions(d.path + "/locked", fs::perms::none);
    const std::string file = d.path + "/" + c.file;
    {
      stage::Prefs p(file, c.read_only);
      const std::string& w = p.load_warning();
      EXPECT_NE(w.find("cannot reach the folder '" + d.path + "/" + c.folder + "'"),
                std::string::npos)
          << w;
      EXPECT_NE(w.find(c.reason), std::string::npos) << w;
      EXPECT_EQ(w.find("damaged"), std::string::npos) << w;
      EXPECT_FALSE(p.damaged_at_start());
      EXPECT_TRUE(p.values().empty());
    }
    fs::permissions(d.path + "/locked", fs::perms::owner_all);
    EXPECT_EQ(set_aside_under(d.path), std::vector<std::string>{});
    EXPECT_EQ(read_file(d.path + "/blocker"), "not a folder");
    EXPECT_EQ(stage::Prefs(d.path + "/locked/prefs.json").get("Coins"), 40);
  }
}

TEST(Prefs, AFileItsFolderReachesButThatCannotBeReadIsStillSetAside) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  TempDir d;
  const std::string file = d.path + "/prefs.json";
  std::ofstream(file) << R"({ "Coins": 40 })";
  fs::permissions(file, fs::perms::none);
  stage::Prefs p(file);
  EXPECT_NE(p.load_warning().find("is damaged (it cannot be read: Permission denied)"),
            std::string::npos)
      << p.load_warning();
  EXPECT_TRUE(p.damaged_at_start());
  EXPECT_TRUE(fs::exists(file + ".damaged"));
}

// One way each to make writing fail and to mend it again, on a store that started well.
struct WriteBreak {
  const char* name;
  const char* reason;
  void (*spoil)(const std::string& dir);
  void (*mend)(const std::string& dir);
};

TEST(Prefs, AFailedWriteIsToldOnceAndEveryChangeIsTriedAgain) {
  std::vector<WriteBreak> breaks = {
      {"a full disk", "No space left on device",
       [](const std::string& dir) {
         fs::create_symlink("/dev/full", dir + "/data/prefs.json.tmp");
       },
       [](const std::string& dir) { fs::remove(dir + "/data/prefs.json.tmp"); }},
      {"its folder replaced by a file", "cannot reach the folder '",
       [](const std::string& dir) {
         fs::rename(dir + "/data", dir + "/kept");
         std::ofstream(dir + "/data") << "x";
       },
       [](const std::string& dir) {
         fs::remove(dir + "/data");
         fs::rename(dir + "/kept", dir + "/data");
       }},
  };
  if (::geteuid() != 0)  // root writes in any folder
    breaks.push_back(
        {"a folder that may not be written", "Permission denied",
         [](const std::string& dir) {
           fs::permissions(dir + "/data", fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const std::string& dir) { fs::permissions(dir + "/data", fs::perms::owner_all); }});
  for (const WriteBreak& b : breaks) {
    SCOPED_TRACE(b.name);
    TempDir d;
    const std::string file = d.path + "/data/prefs.json";
    fs::create_directory(d.path + "/data");
    std::ofstream(file) << R"({ "Coins": 5 })";
    stage::testing::HarnessOptions o;
    o.prefs_path = file;
    stage::testing::Harness h(o);
    int told = 0;
    h.prefs().on_first_write_failure([&told] { ++told; });
    const std::string said = "preferences file '" + file + "' not saved: ";

    b.spoil(d.path);
    EXPECT_EQ(h.prefs().add("Coins", 1), 6);  // kept for the run
    EXPECT_EQ(told, 1);
    EXPECT_EQ(warnings_naming(h, said), 1);
    EXPECT_EQ(warnings_naming(h, b.reason), 1);
    EXPECT_NE(h.prefs().write_error().find(b.reason), std::string::npos) << h.prefs().write_error();
    h.prefs().add("Coins", 1);
    h.prefs().set("burger", 1);
    EXPECT_EQ(h.prefs().get("Coins"), 7);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(warnings_naming(h, said), 1);

    b.mend(d.path);
    EXPECT_EQ(read_file(file), R"({ "Coins": 5 })");  // the last good file was never replaced
    h.prefs().add("Coins", 1);  // the next change lands, with all the run's values
    EXPECT_TRUE(h.prefs().write_error().empty()) << h.prefs().write_error();
    EXPECT_EQ(stage::Prefs(file).get("Coins"), 8);
    EXPECT_EQ(stage::Prefs(file).get("burger"), 1);

    b.spoil(d.path);  // told once a run, however often it fails
    h.prefs().add("Coins", 1);
    EXPECT_FALSE(h.prefs().write_error().empty());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(warnings_naming(h, said), 1);
    b.mend(d.path);
  }
}

TEST(Prefs, TellingAskedForAfterAFailedWriteComesAtOnce) {
  TempDir d;
  std::ofstream(d.path + "/blocker") << "x";
  stage::Prefs failing(d.path + "/blocker/prefs.json");
  failing.set("Coins", 3);
  int told = 0;
  failing.on_first_write_failure([&told] { ++told; });
  EXPECT_EQ(told, 1);
  failing.set("Coins", 4);
  EXPECT_EQ(told, 1);

  stage::Prefs fine(d.path + "/prefs.json");
  fine.set("Coins", 3);
  fine.on_first_write_failure([&told] { ++told; });
  fine.set("Coins", 4);
  EXPECT_EQ(told, 1);
}

TEST(Prefs, AFolderThatBecomesReachableTakesTheNextChangeUnlessAFileWaitsThere) {
  struct Case {
    const char* name;
    const char* waiting;  // the file found in the folder once it is there; null: none
    int coins_on_disk;
  };
  const Case cases[] = {
      {"an empty folder", nullptr, 2},
      {"a file that was never read", R"({ "Coins": 50 })", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    std::ofstream(d.path + "/blocker") << "x";
    const std::string file = d.path + "/blocker/prefs.json";
    stage::Prefs p(file);
    p.set("Coins", 1);
    EXPECT_FALSE(p.write_error().empty());
    fs::remove(d.path + "/blocker");
    fs::create_directory(d.path + "/blocker");
    if (c.waiting) std::ofstream(file) << c.waiting;
    p.set("Coins", 2);
    EXPECT_EQ(p.write_error().empty(), c.waiting == nullptr) << p.write_error();
    EXPECT_EQ(stage::Prefs(file).get("Coins"), c.coins_on_disk);
    EXPECT_EQ(p.get("Coins"), 2);
  }
}

}  // namespace
