// The log file of a window run: its folder from the environment, made when missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/log_file.h"
#include "tests/app_run.h"

namespace {

// Sets (or with nullptr unsets) an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since setenv may invalidate the pointer getenv
    // returned. An unset variable leaves old_ empty, which the destructor tells apart from one set
    // to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(LogFile, FolderFollowsXdgStateHomeElseHome) {
  struct Case {
    const char* state;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/tmp/state", "/home/kid", "/tmp/state/yumstreet"},
      {nullptr, "/home/kid", "/home/kid/.local/state/yumstreet"},
      {"", "/home/kid", "/home/kid/.local/state/yumstreet"},
      {"relative/state", "/home/kid", "/home/kid/.local/state/yumstreet"},  // ignored
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Both variables are put back at the end of each pass, so one case's values do not reach the
    // next.
    EnvVar state("XDG_STATE_HOME", c.state);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(app::log_folder(), c.folder);
  }
}

TEST(LogFile, OpenMakesTheFolderAndStartsTheFileAfresh) {
  namespace fs = std::filesystem;
  const fs::path dir = app_test::make_temp_dir();
  const fs::path folder = dir / "state" / "yumstreet";
  {
    std::string error;
    app::LogFile f;
    ASSERT_TRUE(f.open(folder.string(), error)) << error;
    EXPECT_EQ(f.path(), (folder / "yumstreet.log").string());
    std::fputs("first run\n", f.stream());
  }
  {
    std::string error;
    app::LogFile f;
    ASSERT_TRUE(f.open(folder.string(), error)) << error;
    std::fputs("second run\n", f.stream());
  }
  // Read only after both scopes have ended, since text written through stream() may wait in a
  // buffer until the file is closed.
  std::ifstream in(folder / "yumstreet.log");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "second run\n");

  // A regular file cannot have a folder beneath it, so this open fails whatever rights the tests
  // run with.
  std::ofstream(dir / "a_file") << "x";
  std::string error;
  app::LogFile blocked;
  EXPECT_FALSE(blocked.open((dir / "a_file" / "yumstreet").string(), error));
  EXPECT_NE(error.find("a_file"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
