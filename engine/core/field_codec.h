#pragma once
// How one field type is read from scene data and carried over by a copy.
// A type gets scene support by specialising FieldCodec beside its own definition.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace stage {

// Where in which file a value is being read, and where its errors go.
struct LoadContext {
  std::string file;
  std::string object_path;
  std::string field;
  std::vector<std::string>* errors = nullptr;
  std::function<Object*(const std::string& path)> resolve;

  void error(const std::string& message) const;
};

// Old object or component -> its copy, for references inside a copied tree.
struct RefMap {
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
};

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, int& out);
  static void remap(int&, const RefMap&) {}
};
template <>
struct FieldCodec<float> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, float& out);
  static void remap(float&, const RefMap&) {}
};
template <>
struct FieldCodec<bool> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, bool& out);
  static void remap(bool&, const RefMap&) {}
};
template <>
struct FieldCodec<std::string> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, std::string& out);
  static void remap(std::string&, const RefMap&) {}
};
template <>
struct FieldCodec<Vec3> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, Vec3& out);
  static void remap(Vec3&, const RefMap&) {}
};
template <>
struct FieldCodec<Color> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, Color& out);
  static void remap(Color&, const RefMap&) {}
};
template <>
struct FieldCodec<ObjectRef> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, ObjectRef& out);
  static void remap(ObjectRef& r, const RefMap& map);
};

template <class T>
struct FieldCodec<ComponentRef<T>> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, ComponentRef<T>& out) {
    out = {};
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.error("expected an object path");
    Object* o = ctx.resolve(j.get<std::string>());
    if (!o) return ctx.error("no object at path '" + j.get<std::string>() + "'");
    T* c = o->get<T>();
    if (!c) return ctx.error("object '" + j.get<std::string>() + "' has no such component");
    out = ComponentRef<T>(c);
  }
  static void remap(ComponentRef<T>& r, const RefMap& map) {
    if (!r) return;
    auto it = map.components.find(r.get());
    if (it != map.components.end()) r = ComponentRef<T>(dynamic_cast<T*>(it->second));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, std::vector<V>& out) {
    out.clear();
    if (!j.is_array()) return ctx.error("expected a list");
    std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = field + "[" + std::to_string(i) + "]";
      V v{};
      FieldCodec<V>::parse(j[i], ctx, v);
      out.push_back(std::move(v));
    }
    ctx.field = field;
  }
  static void remap(std::vector<V>& values, const RefMap& map) {
    for (auto& v : values) FieldCodec<V>::remap(v, map);
  }
};

// Reads "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
bool parse_color(const nlohmann::json& j, Color& out);
// Reads [x, y] (z = 0) or [x, y, z] of numbers a float holds; `why` tells a number that is not.
bool parse_vec3(const nlohmann::json& j, Vec3& out, std::string* why = nullptr);

}  // namespace stage
