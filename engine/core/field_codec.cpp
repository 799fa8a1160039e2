#include "engine/core/field_codec.h"

#include <cctype>
#include <cstdlib>

namespace stage {

void LoadContext::error(const std::string& message) const {
  std::string text = file + ": object '" + object_path + "'";
  if (!field.empty()) text += ", field '" + field + "'";
  text += ": " + message;
  if (errors) errors->push_back(text);
}

void FieldCodec<int>::parse(const nlohmann::json& j, LoadContext& ctx, int& out) {
  if (!j.is_number_integer()) return ctx.error("expected a whole number");
  out = j.get<int>();
}

void FieldCodec<float>::parse(const nlohmann::json& j, LoadContext& ctx, float& out) {
  if (!j.is_number()) return ctx.error("expected a number");
  out = j.get<float>();
}

void FieldCodec<bool>::parse(const nlohmann::json& j, LoadContext& ctx, bool& out) {
  if (!j.is_boolean()) return ctx.error("expected true or false");
  out = j.get<bool>();
}

void FieldCodec<std::string>::parse(const nlohmann::json& j, LoadContext& ctx, std::string& out) {
  if (!j.is_string()) return ctx.error("expected a text");
  out = j.get<std::string>();
}

bool parse_vec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
  return true;
}

void FieldCodec<Vec3>::parse(const nlohmann::json& j, LoadContext& ctx, Vec3& out) {
  if (!parse_vec3(j, out)) ctx.error("expected [x, y] or [x, y, z]");
}

bool parse_color(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.empty() || s[0] != '#') return false;
    std::string hex = s.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char ch : hex)
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    auto channel = [&](int i) {
      return static_cast<float>(std::strtol(hex.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f};
    return true;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
         j.size() == 4 ? j[3].get<float>() : 1.0f};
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
  if (!o) return ctx.error("no object at path '" + j.get<std::string>() + "'");
  out = ObjectRef(o);
}

void FieldCodec<ObjectRef>::remap(ObjectRef& r, const RefMap& map) {
  auto it = map.objects.find(r.get());
  if (it != map.objects.end()) r = ObjectRef(it->second);
}

}  // namespace stage
