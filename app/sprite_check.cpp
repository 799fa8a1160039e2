/*
 * Rasterises each sprite that has layers, throws the pixels away and keeps only the failures, as
 * lines that name the sprite and the field. The fonts are opened first, and a failure there ends
 * the check with a single error. split_picture_error finds the field by the wording of the
 * rasteriser's messages, so a change to that wording has to be followed here.
 */
#include "app/sprite_check.h"

#include <algorithm>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/raster_fonts.h"
#include "engine/backend/sdl/sprite_raster.h"
#include "engine/data/catalogues.h"
#include "engine/data/quoted_text.h"

namespace app {

namespace {

// Small pictures: what can go wrong with a sprite does not depend on its resolution.
constexpr float kCheckPixelsPerUnit = 32;
constexpr float kLongestCheckSide = 1024;

bool starts_with(const std::string& s, const char* start) {
  return s.rfind(start, 0) == 0;
}

}  // namespace

void split_picture_error(const std::string& error, std::string& field, std::string& why) {
  const size_t colon = error.find(": ");
  field = colon == std::string::npos ? "" : error.substr(0, colon);
  why = colon == std::string::npos ? error : error.substr(colon + 2);
  // "sprite" stands for the whole picture, not a field, so "sprite: 'size' is bad" yields just
  // "size".
  if (field == "sprite") field.clear();
  std::string key;
  if (why.size() > 2 && why[0] == '\'') {
    const size_t close = why.find('\'', 1);
    // Something must follow the closing quote; the cut then drops the quote and the character
    // after it.
    if (close != std::string::npos && close + 2 <= why.size()) {
      key = why.substr(1, close - 1);
      why = why.substr(std::min(close + 2, why.size()));
    }
  } else if (starts_with(why, "bad colour ")) {
    // The marker is 6 characters long, so at + 6 is the first letter of the key. Unlike the quoted
    // case, `why` keeps its full text.
    const size_t at = why.find(" for '");
    if (at != std::string::npos) key = why.substr(at + 6, why.find('\'', at + 6) - (at + 6));
  } else if (starts_with(why, "image file") || starts_with(why, "cannot load image")) {
    key = "image";
  } else if (why.find("emoji") != std::string::npos) {
    // Matches anywhere in the message, so it comes after the image tests: an image file with
    // "emoji" in its name is still reported under "image".
    key = "emoji";
  } else if (starts_with(why, "cannot render text")) {
    key = "text";
  } else if (starts_with(why, "unknown shape")) {
    key = "shape";
  } else if (field.empty() && why.find("pixels is too large") != std::string::npos) {
    key = "size";
  }
  if (!key.empty()) field += (field.empty() ? "" : ".") + key;
}

std::vector<std::string> check_sprite_pictures(const stage::Catalogues& catalogues) {
  std::vector<std::string> errors;
  const std::string file = catalogues.assets_dir() + "/sprites.json";
  stage::sdl::RasterFonts fonts;
  std::string error;
  if (!stage::sdl::open_game_fonts(catalogues, fonts, error)) {
    errors.push_back(file + ": its sprites cannot be drawn: " + error);
    return errors;
  }
  for (const auto& [path, sprite] : catalogues.sprites()) {
    if (sprite.layers.empty()) continue;  // nothing to draw, or refused and reported already
    // The description the game's texture cache draws from.
    const nlohmann::json description = {{"size", {sprite.size.x, sprite.size.y}},
                                        {"layers", sprite.layers}};
    const float longest = std::max({sprite.size.x, sprite.size.y, 0.01f});
    // A side of 10 units is drawn at 32 pixels per unit; one of 100 units drops to 10.24, which
    // keeps it at 1024 pixels. The 0.01 floor above prevents a division by zero.
    const float ppu = std::min(kCheckPixelsPerUnit, kLongestCheckSide / longest);
    const auto ignore = [](const Uint8*, int, int, int) {};
    if (stage::sdl::rasterise_sprite_rgba(description, ppu, fonts, catalogues.assets_dir(), ignore,
                                          error))
      continue;
    std::string field, why;
    split_picture_error(error, field, why);
    errors.push_back(file + ": sprite " + stage::quote(path) +
                     (field.empty() ? "" : ", field " + stage::quote(field)) + ": " + why);
  }
  return errors;
}

}  // namespace app
