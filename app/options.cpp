/*
 * Turns the argument list into an Options value or one error message. parse_options is driven by
 * three tables keyed by option name: setters for options that take a value, bool pointers for
 * switches, and the wording that tells the user what a value should look like. One pass over the
 * arguments writes straight into the result, and the first failure ends it. Rules about
 * combinations are checked after the pass, so they hold whatever order the options came in.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {
namespace {

// Reads the whole string as a decimal number; `out` is written only on success. The empty string
// is refused first because strtoll would return 0 for it with `end` on the terminator, which looks
// like a good number.
bool parse_int(const std::string& s, long long low, long long high, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it, so a value left by an earlier call would
  // refuse a good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

bool parse_size(const std::string& s, int& w, int& h) {
  // Splits at the first 'x'. "1280x720x2" leaves "720x2" for the height, which parse_int refuses
  // at the second 'x'. The outputs are set only once both halves are good, so a bad size changes
  // neither.
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  long long a = 0, b = 0;
  // 16384 is far above any screen and keeps a software frame within memory.
  if (!parse_int(s.substr(0, x), 16, 16384, a) || !parse_int(s.substr(x + 1), 16, 16384, b))
    return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool ends_with(const std::string& s, const std::string& tail) {
  // Strictly longer, so a bare ".png" with no name before it does not count.
  return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string usage_text() {
  return "usage: yumstreet [options]\n"
         "  --scene N|NAME       start scene: build index or name (default 0)\n"
         "  --prefs FILE         preference file (default: the user's data folder)\n"
         "  --seed N             seed of the game's random numbers\n"
         "  --headless           no window, no sound, fixed 1/60 s steps\n"
         "  --frames N           stop after N frames\n"
         "  --seconds S          stop after S seconds of game time\n"
         "  --screenshot F.png   render the last frame offscreen into a PNG (no display needed)\n"
         "  --size WxH           stage size in pixels (default 1280x720)\n"
         "  --check-scenes       check every scene of the build list and exit\n"
         "  --assets DIR         assets folder\n"
         "  --stats              print frame time percentiles at exit\n"
         "  --record FILE        write the pointer and touch input, frame by frame (JSON lines)\n"
         "  --replay FILE        play input written by --record\n"
         "  --fullscreen         start in fullscreen (F11 switches)\n"
         "  --verbose            log lines to standard output also in a window\n"
         "  --show-ads           the stand-in adverts show their banner and cards (default:\n"
         "                       the settings' stand_in_adverts, else none, as with no fill)\n"
         "  --help               this text\n"
         "Runs without a window stop after 60 frames unless --frames, --seconds or --replay\n"
         "says otherwise, and write their log lines to standard output; a run in a window\n"
         "writes them to $XDG_STATE_HOME/yumstreet/yumstreet.log\n"
         "(~/.local/state/yumstreet/yumstreet.log when XDG_STATE_HOME is not set).\n"
         "One copy runs at a time on one preference file (and, in a window, one log folder);\n"
         "a second says so and stops. --screenshot and --check-scenes only read the\n"
         "preferences and run beside it.\n";
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions out;
  Options& o = out.options;
  // Returns a copy of the result with the message set; the options read before the failure stay
  // filled in.
  auto fail = [&](const std::string& message) {
    out.error = message;
    return out;
  };

  using Setter = std::function<bool(const std::string&)>;
  // Scratch for the --frames setter. The setters hold references to it and to `o`, so they may not
  // outlive this call.
  long long n = 0;
  const std::map<std::string, Setter> valued = {
      {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
      {"--prefs", [&](const std::string& v) { return !(o.prefs = v).empty(); }},
      {"--assets", [&](const std::string& v) { return !(o.assets = v).empty(); }},
      {"--record", [&](const std::string& v) { return !(o.record = v).empty(); }},
      {"--replay", [&](const std::string& v) { return !(o.replay = v).empty(); }},
      {"--seed",
       [&](const std::string& v) {
         // strtoull accepts a minus sign and wraps the value: "-1" would become
         // 18446744073709551615.
         if (v.empty() || v[0] == '-') return false;
         char* end = nullptr;
         errno = 0;
         unsigned long long s = std::strtoull(v.c_str(), &end, 10);
         if (errno != 0 || *end != '\0') return false;
         o.seed = s;
         return true;
       }},
      {"--frames",
       [&](const std::string& v) {
         if (!parse_int(v, 1, 100000000, n)) return false;
         // The upper limit of 100000000 fits an int, so the cast loses nothing.
         o.frames = static_cast<int>(n);
         return true;
       }},
      {"--seconds",
       [&](const std::string& v) {
         char* end = nullptr;
         double s = std::strtod(v.c_str(), &end);
         // strtod also reads "inf" and "nan", and turns "1e999" into infinity. isfinite is needed
         // for NaN too, since NaN <= 0 is false.
         if (v.empty() || *end != '\0' || !std::isfinite(s) || s <= 0) return false;
         o.seconds = s;
         return true;
       }},
      {"--size", [&](const std::string& v) { return parse_size(v, o.width, o.height); }},
      {"--screenshot",
       [&](const std::string& v) {
         o.screenshot = v;
         return ends_with(v, ".png") || ends_with(v, ".PNG");
       }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--check-scenes", &o.check_scenes}, {"--stats", &o.stats},
      {"--help", &o.help},         {"--fullscreen", &o.fullscreen},     {"--verbose", &o.verbose},
      {"--show-ads", &o.show_ads},
  };
  // Needs an entry for every key of `valued`: the error paths use at(), which throws when the key
  // is missing.
  const std::map<std::string, const char*> expected = {
      {"--scene", "a build index or a scene name"},
      {"--prefs", "a file"},
      {"--assets", "a folder"},
      {"--record", "a file"},
      {"--replay", "a file"},
      {"--seed", "a whole number >= 0"},
      {"--frames", "a whole number >= 1"},
      {"--seconds", "a number of seconds > 0"},
      {"--size", "WIDTHxHEIGHT, each 16 to 16384, e.g. 1280x720"},
      {"--screenshot", "a file name ending in .png"},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(a);
    // Only a leading "--" makes it an unknown option; "-x" is reported as an unexpected argument.
    if (v == valued.end())
      return fail(a.rfind("--", 0) == 0 ? "unknown option " + a
                                        : "unexpected argument '" + a + "'");
    if (i + 1 >= args.size()) return fail(a + " needs " + expected.at(a));
    // Takes the next argument as the value whatever it looks like, and moves `i` past it: "--prefs
    // --stats" names a file called "--stats". When an option is repeated, the later value replaces
    // the earlier one.
    const std::string& value = args[++i];
    if (!v->second(value)) return fail(a + " '" + value + "': expected " + expected.at(a));
  }

  if (o.frames && o.seconds) return fail("--frames and --seconds cannot both be given");
  // Both names are empty when neither option is given and would compare equal, hence the first
  // test.
  if (!o.record.empty() && o.record == o.replay)
    return fail("--record and --replay name the same file");
  if (o.fullscreen && o.offscreen()) return fail("--fullscreen needs a window");
  return out;
}

}  // namespace app
