/*
 * Reads the fields of one catalogue layer from JSON into typed values, checking each on the way. A
 * reader returns false after fail() has stored the message, so callers can stop at the first
 * problem. text() demands its key; the other readers treat an absent key as success and leave the
 * output alone, so defaults must be in place before the call.
 */
#include "engine/backend/sdl/layer_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/color_parse.h"
#include "engine/data/quoted_text.h"

namespace stage::sdl {
namespace {

// Keys and values come from the catalogue: quoted short.
std::string in_quotes(const std::string& s) {
  return quote(s);
}

}  // namespace

// Returns false so that a reader can record its message and give up in one statement. A later
// failure replaces the message.
bool LayerReader::fail(const std::string& message) {
  problem_ = message;
  return false;
}

// Sets no message, since only the caller knows the key. The limit of a million either way is
// tested on the double, before it is narrowed to float.
bool LayerReader::finite_number(const nlohmann::json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::abs(d) > 1e6) return false;
  out = static_cast<float>(d);
  return true;
}

// Stops at the first key outside the list, so one unknown key is named per call.
bool LayerReader::only_keys(const std::vector<std::string>& allowed) {
  for (const auto& item : layer_.items())
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
      return fail("unknown key " + in_quotes(item.key()));
  return true;
}

bool LayerReader::text(const char* key, std::string& out) {
  const auto it = layer_.find(key);
  if (it == layer_.end()) return fail(in_quotes(key) + " is missing");
  if (!it->is_string() || it->get<std::string>().empty()) {
    return fail(in_quotes(key) + " must be a non-empty string, got " + shortened_json(*it));
  }
  out = it->get<std::string>();
  return true;
}

bool LayerReader::number(const char* key, bool positive, float& out) {
  const auto it = layer_.find(key);
  if (it == layer_.end()) return true;
  float v = 0;
  if (!finite_number(*it, v))
    return fail(in_quotes(key) + " must be a number, got " + shortened_json(*it));
  // Zero is the difference: it is refused when the value must be positive and accepted otherwise.
  if (positive ? v <= 0 : v < 0) {
    return fail(in_quotes(key) + (positive ? " must be positive" : " must not be negative") +
                ", got " + shortened_json(*it));
  }
  out = v;
  return true;
}

bool LayerReader::size(const char* key, float& w, float& h) {
  const auto it = layer_.find(key);
  if (it == layer_.end()) return true;
  // Read into locals, so that w and h change together or not at all.
  float a = 0, b = 0;
  if (!it->is_array() || it->size() != 2 || !finite_number((*it)[0], a) ||
      !finite_number((*it)[1], b) || a <= 0 || b <= 0) {
    return fail(in_quotes(key) + " must be [width, height] of positive numbers, got " +
                shortened_json(*it));
  }
  w = a;
  h = b;
  return true;
}

bool LayerReader::color(const char* key, std::optional<Rgba>& out) {
  const auto it = layer_.find(key);
  if (it == layer_.end()) return true;
  // A value that is not a string ends up empty just like unreadable text, so both get the same
  // message.
  const std::optional<SDL_Color> c =
      it->is_string() ? parse_color(it->get<std::string>()) : std::nullopt;
  if (!c) {
    return fail("bad colour " + shortened_json(*it) + " for " + in_quotes(key) +
                " (expected #rgb, #rrggbb or #rrggbbaa)");
  }
  out = premultiplied(*c);
  return true;
}

bool LayerReader::placement(Placement& out) {
  if (const auto it = layer_.find("offset"); it != layer_.end()) {
    // The numbers go straight into out: with [3, "x"] offset_x is already 3 when this fails, so
    // out is complete only on true.
    if (!it->is_array() || it->size() != 2 || !finite_number((*it)[0], out.offset_x) ||
        !finite_number((*it)[1], out.offset_y)) {
      return fail("'offset' must be [x, y], got " + shortened_json(*it));
    }
  }
  if (const auto it = layer_.find("scale"); it != layer_.end()) {
    const bool pair = it->is_array() && it->size() == 2;
    bool ok = pair ? finite_number((*it)[0], out.scale_x) && finite_number((*it)[1], out.scale_y)
                   : finite_number(*it, out.scale_x);
    // A single number serves both axes, so 2 gives (2, 2). Negative scales pass; only zero is
    // refused.
    if (ok && !pair) out.scale_y = out.scale_x;
    if (!ok || out.scale_x == 0 || out.scale_y == 0) {
      return fail("'scale' must be a non-zero number or [sx, sy], got " + shortened_json(*it));
    }
  }
  if (const auto it = layer_.find("rotation"); it != layer_.end()) {
    if (!finite_number(*it, out.rotation)) {
      return fail("'rotation' must be a number of degrees, got " + shortened_json(*it));
    }
  }
  // Stays empty when the layer has no tint, and out.tint then keeps the caller's value.
  std::optional<Rgba> tint;
  if (!color("tint", tint)) return false;
  if (tint) out.tint = *tint;
  return true;
}

}  // namespace stage::sdl
