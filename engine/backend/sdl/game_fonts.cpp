/*
 * Adds checks for the two font settings, and on opening turns their values into paths for
 * RasterFonts. The emoji font is judged first, so when both are missing the error names that one
 * alone.
 */
#include "engine/backend/sdl/game_fonts.h"

#include "engine/backend/sdl/font_finder.h"
#include "engine/data/catalogues.h"
#include "engine/data/quoted_text.h"
#include "engine/data/setting_rules.h"

namespace stage::sdl {

namespace {

// A font file of the player's choice, instead of the one found on the system.
std::string font_problem(const nlohmann::json& v) {
  // An empty result accepts the value. The type is tested first because get_ref throws when the
  // value is not a string.
  return v.is_string() && !v.get_ref<const std::string&>().empty()
             ? ""
             : "must be the path of a font file, not " + shortened_json(v);
}

const SettingRulesAdded kRules({{"emoji_font", false, font_problem},
                                {"text_font", false, font_problem}});

}  // namespace

bool open_game_fonts(const Catalogues& catalogues, RasterFonts& fonts, std::string& error) {
  const GameFontLookup found = find_game_fonts(catalogues.setting("emoji_font"), TextWeight::Bold,
                                               catalogues.setting("text_font"));
  if (!found.emoji.ok()) {
    error = found.emoji.error;
    return false;
  }
  if (!found.text.ok()) {
    error = found.text.error;
    return false;
  }
  return fonts.open(found.emoji.path, found.text.path, error);
}

}  // namespace stage::sdl
