#pragma once

// Finds the two fonts the game draws with: the colour emoji font (the sprites' art) and the
// text font. Order: the override path from settings, then fontconfig by family name, then the
// Debian install paths.

#include <string>

namespace stage::sdl {

struct FontLookup {
  std::string path;   // set when found
  std::string error;  // set when not found: names the font and the setting that overrides it
  bool ok() const { return error.empty(); }
};

enum class TextWeight { Regular, Bold };

// Noto Color Emoji. An empty override means "none"; settings key "emoji_font".
FontLookup find_emoji_font(const std::string& override_path = "");

// Comic Neue in the given weight. An empty override means "none"; settings key "text_font".
FontLookup find_text_font(TextWeight weight, const std::string& override_path = "");

// Both at once, through one load of fontconfig's configuration.
struct GameFontLookup {
  FontLookup emoji, text;
};
GameFontLookup find_game_fonts(const std::string& emoji_override, TextWeight weight,
                               const std::string& text_override);

}  // namespace stage::sdl
