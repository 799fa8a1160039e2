/*
 * Turns JSON scene values into typed fields and reports what does not fit. A codec checks the JSON
 * first, then either writes out or sends a message through the context, which adds the file,
 * object and field. Plain values, vectors and colours stay as they were on failure, while an
 * object reference is cleared before reading. After a tree is copied, remap points references at
 * the copies.
 */
#include "engine/core/field_codec.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/core/json_number.h"
#include "engine/data/quoted_text.h"

namespace stage {

// The field part is left out when no field is set, and the finished text is dropped when errors is
// null.
void LoadContext::error(const std::string& message) const {
  std::string text = file + ": object " + quote(object_path);
  if (!field.empty()) text += ", field " + quote(field);
  text += ": " + message;
  if (errors) errors->push_back(text);
}

void FieldCodec<int>::parse(const nlohmann::json& j, LoadContext& ctx, int& out) {
  long long v = 0;
  std::string why;
  if (!json_whole(j, INT_MIN, INT_MAX, v, why)) return ctx.error(why);
  out = static_cast<int>(v);
}

void FieldCodec<float>::parse(const nlohmann::json& j, LoadContext& ctx, float& out) {
  std::string why;
  if (!json_float(j, out, why)) ctx.error(why);
}

void FieldCodec<bool>::parse(const nlohmann::json& j, LoadContext& ctx, bool& out) {
  if (!j.is_boolean()) return ctx.error("expected true or false");
  out = j.get<bool>();
}

void FieldCodec<std::string>::parse(const nlohmann::json& j, LoadContext& ctx, std::string& out) {
  if (!j.is_string()) return ctx.error("expected a text");
  out = j.get<std::string>();
}

bool parse_vec3(const nlohmann::json& j, Vec3& out, std::string* why) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  // z keeps its 0 for a two-element list, and out is written only once every number has passed.
  float v[3] = {0, 0, 0};
  std::string problem;
  for (size_t i = 0; i < j.size(); ++i)
    if (!json_float(j[i], v[i], problem)) {
      if (why) *why = problem;
      return false;
    }
  out = {v[0], v[1], v[2]};
  return true;
}

void FieldCodec<Vec3>::parse(const nlohmann::json& j, LoadContext& ctx, Vec3& out) {
  std::string why;
  // An empty why means the shape was wrong, since parse_vec3 fills it only for a bad number.
  if (!parse_vec3(j, out, &why)) ctx.error(why.empty() ? "expected [x, y] or [x, y, z]" : why);
}

bool parse_color(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.empty() || s[0] != '#') return false;
    std::string hex = s.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char ch : hex)
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    // Two hex digits make one channel: in #ff8000, channel(1) reads 80, which is 128, and gives
    // 128 / 255, about 0.5.
    auto channel = [&](int i) {
      return static_cast<float>(std::strtol(hex.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f};
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  // Alpha stays 1 when only three numbers are given.
  float v[4] = {0, 0, 0, 1};
  std::string why;
  for (size_t i = 0; i < j.size(); ++i)
    if (!json_float(j[i], v[i], why)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

void FieldCodec<Color>::parse(const nlohmann::json& j, LoadContext& ctx, Color& out) {
  if (!parse_color(j, out))
    ctx.error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

void FieldCodec<ObjectRef>::parse(const nlohmann::json& j, LoadContext& ctx, ObjectRef& out) {
  out = {};
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected an object path");
  Object* o = ctx.resolve(j.get<std::string>());
  if (!o) return ctx.error("no object at path " + quote(j.get<std::string>()));
  out = ObjectRef(o);
}

// A target outside the copied tree is not in the map, so the copy keeps pointing at the original
// object.
void FieldCodec<ObjectRef>::remap(ObjectRef& r, const RefMap& map) {
  auto it = map.objects.find(r.get());
  if (it != map.objects.end()) r = ObjectRef(it->second);
}

}  // namespace stage
