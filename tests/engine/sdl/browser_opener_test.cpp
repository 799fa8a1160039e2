// The window's browser hands addresses to xdg-open and logs when no browser could be opened:
// xdg-open missing, or ending with its "no browser found" code.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/backend/sdl/sdl_services.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;

class PathOnly {
 public:
  explicit PathOnly(const std::string& dir) {
    if (const char* p = std::getenv("PATH")) old_ = p;
    ::setenv("PATH", dir.c_str(), 1);
  }
  ~PathOnly() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// A stand-in xdg-open that ends with `code`.
void fake_opener(const fs::path& dir, int code) {
  fs::create_directories(dir);
  const fs::path f = dir / "xdg-open";
  std::ofstream(f) << "#!/bin/sh\nexit " << code << "\n";
  fs::permissions(f, fs::perms::owner_all);
}

// Polls until the opener has been heard from (at most 5 s).
int warnings_after_polls(stage::testing::Harness& h, stage::sdl::SdlBrowser& b) {
  for (int i = 0; i < 500; ++i) {
    b.poll();
    int n = 0;
    for (const auto& l : h.log().lines())
      if (l.level == stage::LogLevel::Warning) ++n;
    if (n > 0) return n;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

TEST(BrowserOpener, SaysWhenNoBrowserCouldBeOpened) {
  stage::testing::Harness h;
  const fs::path dir = h.temp_dir();
  struct Case {
    const char* name;
    std::optional<int> exit_code;  // none: no xdg-open at all
    const char* says;              // empty: nothing logged
  };
  const Case cases[] = {
      {"missing", std::nullopt, "xdg-open is not installed"},
      {"no_browser", 3, "no browser was found"},
      {"failed", 4, "the browser failed"},
      {"opened", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.world().log().clear();
    const fs::path bin = dir / c.name;
    fs::create_directories(bin);
    if (c.exit_code) fake_opener(bin, *c.exit_code);
    PathOnly path(bin.string());
    stage::sdl::SdlBrowser browser;
    ASSERT_TRUE(browser.open_url("https://yumstreet.example/rate"));
    const int warnings = warnings_after_polls(h, browser);
    if (*c.says == '\0') {
      EXPECT_EQ(warnings, 0);
      continue;
    }
    ASSERT_EQ(warnings, 1);
    const std::string& line = h.log().lines().back().text;
    EXPECT_NE(line.find("no browser could be opened for 'https://yumstreet.example/rate'"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
  }
}

}  // namespace
