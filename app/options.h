#pragma once
// The command line of yumstreet. Parsing is pure: it never prints or exits, so that tests can
// feed it whole command lines and main decides what to do with an error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string scene;  // build index or scene name; empty: index 0 (or the replay's)
  std::string prefs;  // empty: the user's data folder
  std::optional<uint64_t> seed;
  bool headless = false;
  std::optional<int> frames;
  std::optional<double> seconds;
  std::string screenshot;  // a .png path
  int width = 1280;
  int height = 720;
  bool check_scenes = false;
  std::string assets;  // empty: the built-in assets folder
  bool stats = false;
  std::string record;
  std::string replay;
  bool help = false;
  bool fullscreen = false;
  bool verbose = false;   // log lines to standard output in a window run too
  bool show_ads = false;  // the ads stand-in shows its banner and cards

  // Runs without a window: --headless or --screenshot.
  bool offscreen() const { return headless || !screenshot.empty(); }
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the line was good
  bool ok() const { return error.empty(); }
};

// `args` without the program name.
ParsedOptions parse_options(const std::vector<std::string>& args);

// The text --help prints, and the usage message after an error.
std::string usage_text();

}  // namespace app
