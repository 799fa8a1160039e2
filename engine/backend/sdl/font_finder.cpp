/*
 * Resolves a font request to the path of an existing regular file, or to an error text that says
 * what to install or set. Each public lookup makes its own FontConfig, hands it to find() with one
 * of the constant requests below, and releases it on return. find() stops at the first source that
 * answers, so fontconfig's configuration is loaded only when a request has no override.
 */
#include "engine/backend/sdl/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/data/quoted_text.h"

namespace stage::sdl {
namespace {

struct FontWanted {
  const char* description;  // for messages, e.g. "emoji font 'Noto Color Emoji'"
  const char* family;
  int weight;  // FC_WEIGHT_*, or -1 when any weight will do
  const char* debian_path;
  const char* setting;
  const char* package;
};

bool is_font_file(const std::string& path) {
  // The error_code overload turns a missing or unreachable path into false instead of an
  // exception. Symbolic links are followed, so a link to a regular file counts.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Works on copies, because both names are lowered in place. The lambda takes unsigned char since
// std::tolower is undefined for negative values, which bytes of a UTF-8 name can be.
bool same_name(std::string a, std::string b) {
  auto lower = [](std::string& s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  };
  lower(a);
  lower(b);
  return a == b;
}

// fontconfig always answers with some font; only a match of the asked family and weight counts.
std::string match_in(FcConfig* config, const FontWanted& want) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(want.family));
  if (want.weight >= 0) FcPatternAddInteger(pattern, FC_WEIGHT, want.weight);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must run before FcFontMatch: the first applies the configuration's rules to
  // the pattern, the second fills in what is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  // The match is a pattern of its own, so the request can go now; the match is destroyed further
  // down, after its strings have been read.
  FcPatternDestroy(pattern);
  if (match == nullptr) return "";

  std::string path;
  bool family_ok = false;
  FcChar8* value = nullptr;
  // A font may list several family names, for instance one per language, so the index runs until
  // fontconfig has no further value.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (same_name(reinterpret_cast<const char*>(value), want.family)) family_ok = true;
  }
  // Close enough to the asked weight that Regular and Bold never stand in for each other.
  int weight = want.weight;
  int slant = FC_SLANT_ROMAN;
  // A property the match does not state leaves the variable alone, and it then passes, since
  // weight and slant start at the wanted values.
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  // On fontconfig's scale Regular is 80 and Bold 200, a gap of 120 that fails; Medium at 100 is 20
  // from Regular and passes.
  const bool style_ok =
      slant == FC_SLANT_ROMAN && (want.weight < 0 || std::abs(weight - want.weight) < 40);
  if (family_ok && style_ok && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) {
    // The string belongs to the match, so it is copied before the match is destroyed.
    path = reinterpret_cast<const char*>(value);
  }
  FcPatternDestroy(match);
  return is_font_file(path) ? path : "";
}

// A private configuration, loaded on the first lookup that needs it and released after the
// last: fonts are looked up a few times at start-up, fontconfig's process-wide one is never
// freed, and loading one takes longer than opening both fonts.
class FontConfig {
 public:
  FontConfig() = default;
  FontConfig(const FontConfig&) = delete;
  FontConfig& operator=(const FontConfig&) = delete;
  ~FontConfig() {
    if (config_ != nullptr) FcConfigDestroy(config_);
  }
  std::string path(const FontWanted& want) {
    // A failed load leaves the pointer null, so the next lookup tries the load again.
    if (config_ == nullptr) config_ = FcInitLoadConfigAndFonts();
    return config_ == nullptr ? "" : match_in(config_, want);
  }

 private:
  FcConfig* config_ = nullptr;
};

FontLookup find(const FontWanted& want, const std::string& override_path, FontConfig& fc) {
  if (!override_path.empty()) {
    // A set override is final: when it is not a file the search ends with an error, rather than
    // quietly using another font.
    if (is_font_file(override_path)) return {override_path, ""};
    return {"", std::string("the ") + want.description + " override " + quote(override_path) +
                    " (setting \"" + want.setting + "\") is not a file"};
  }
  std::string path = fc.path(want);
  // Reached when the configuration could not be loaded as well as when fontconfig offered a
  // different family or style.
  if (path.empty() && is_font_file(want.debian_path)) path = want.debian_path;
  if (!path.empty()) return {path, ""};
  return {"", std::string("the ") + want.description +
                  " was found neither through fontconfig nor at " + want.debian_path +
                  "; install " + want.package + " or set \"" + want.setting +
                  "\" in settings to a font file"};
}

// The weight of -1 keeps weight out of both the fontconfig pattern and the check on the match.
const FontWanted kEmoji = {"emoji font 'Noto Color Emoji'",
                           "Noto Color Emoji",
                           -1,
                           "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                           "emoji_font",
                           "fonts-noto-color-emoji"};
const FontWanted kRegular = {"text font 'Comic Neue' (Regular)",
                             "Comic Neue",
                             FC_WEIGHT_REGULAR,
                             "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                             "text_font",
                             "fonts-comic-neue"};
const FontWanted kBold = {"text font 'Comic Neue' (Bold)",
                          "Comic Neue",
                          FC_WEIGHT_BOLD,
                          "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                          "text_font",
                          "fonts-comic-neue"};

const FontWanted& text_font(TextWeight weight) {
  return weight == TextWeight::Bold ? kBold : kRegular;
}

}  // namespace

FontLookup find_emoji_font(const std::string& override_path) {
  FontConfig fc;
  return find(kEmoji, override_path, fc);
}

FontLookup find_text_font(TextWeight weight, const std::string& override_path) {
  FontConfig fc;
  return find(text_font(weight), override_path, fc);
}

GameFontLookup find_game_fonts(const std::string& emoji_override, TextWeight weight,
                               const std::string& text_override) {
  // Shared by both lookups, so the configuration is loaded at most once if the first load
  // succeeds, and not at all when both overrides are set.
  FontConfig fc;
  GameFontLookup found;
  found.emoji = find(kEmoji, emoji_override, fc);
  found.text = find(text_font(weight), text_override, fc);
  return found;
}

}  // namespace stage::sdl
