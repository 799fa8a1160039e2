#pragma once
// The class registry: each component class describes itself once, in a static
//   static void describe(stage::ClassInfo<T>& c)
// naming its scene-data fields and the methods that may be reached by name (plain, one int,
// routines with or without an int), whatever their access. Scene loading, copying, messages,
// delayed calls and tween completion calls all go through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/routine/routine.h"

namespace stage {

class Component;

struct MethodInfo {
  std::function<void(Component&)> plain;
  std::function<void(Component&, int)> with_int;
  std::function<Routine(Component&)> routine;
  std::function<Routine(Component&, int)> routine_int;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> parse;
  std::function<void(Component& dst, const Component& src, const RefMap&)> copy;
};

struct ClassInfoBase {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodInfo> methods;
  bool has_update = false;
  bool has_pointer_calls = false;  // on_pick, on_drag or on_release
  bool copied = true;              // whether a copy of its object carries it

  const FieldInfo* field(const std::string& n) const;
  const MethodInfo* method(const std::string& n) const;
};

template <class T>
class ClassInfo : public ClassInfoBase {
 public:
  // The member may belong to a base class of T (fields shared by several classes).
  template <class V, class B>
  ClassInfo& field(const char* n, V B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    FieldInfo f;
    f.name = n;
    f.parse = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<V>::parse(j, ctx, static_cast<T&>(c).*member);
    };
    f.copy = [member](Component& dst, const Component& src, const RefMap& map) {
      static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
      FieldCodec<V>::remap(static_cast<T&>(dst).*member, map);
    };
    fields.push_back(std::move(f));
    return *this;
  }
  ClassInfo& method(const char* n, void (T::*m)()) {
    methods[n].plain = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    return *this;
  }
  ClassInfo& method(const char* n, void (T::*m)(int)) {
    methods[n].with_int = [m](Component& c, int v) { (static_cast<T&>(c).*m)(v); };
    return *this;
  }
  ClassInfo& method(const char* n, Routine (T::*m)()) {
    methods[n].routine = [m](Component& c) { return (static_cast<T&>(c).*m)(); };
    return *this;
  }
  ClassInfo& method(const char* n, Routine (T::*m)(int)) {
    methods[n].routine_int = [m](Component& c, int v) { return (static_cast<T&>(c).*m)(v); };
    return *this;
  }
};

// Whether a class overrides an engine call. An override that is not public cannot be looked
// at from here, so it counts as one (calling an empty default costs nothing that matters).
template <class T, class = void>
struct overrides_update : std::true_type {};
template <class T>
struct overrides_update<T, std::void_t<decltype(&T::update)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::update), void (Component::*)()>> {};

template <class T, class = void>
struct overrides_pointer_calls : std::true_type {};
template <class T>
struct overrides_pointer_calls<
    T, std::void_t<decltype(&T::on_pick), decltype(&T::on_drag), decltype(&T::on_release)>>
    : std::bool_constant<!std::is_same_v<decltype(&T::on_pick), void (Component::*)()> ||
                         !std::is_same_v<decltype(&T::on_drag), void (Component::*)()> ||
                         !std::is_same_v<decltype(&T::on_release), void (Component::*)()>> {};

class ClassRegistry {
 public:
  static ClassRegistry& instance();

  template <class T>
  bool add(const char* name) {
    auto info = std::make_unique<ClassInfo<T>>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->has_update = overrides_update<T>::value;
    info->has_pointer_calls = overrides_pointer_calls<T>::value;
    T::describe(*info);
    by_type_[info->type] = info.get();
    by_name_[info->name] = info.get();
    owned_.push_back(std::move(info));
    return true;
  }
  const ClassInfoBase* find(const std::string& name) const;
  const ClassInfoBase* find(std::type_index type) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, const ClassInfoBase*> by_name_;
  std::unordered_map<std::type_index, const ClassInfoBase*> by_type_;
  std::vector<std::unique_ptr<ClassInfoBase>> owned_;
};

// The description of a registered class; registering a class twice is harmless.
template <class T>
const ClassInfoBase& class_info_of() {
  return *ClassRegistry::instance().find(typeid(T));
}

// Calls a method by name on one component; false when the class has no such method.
bool call_method(Component& c, const std::string& method, const int* argument);

}  // namespace stage

#define STAGE_CONCAT_INNER(a, b) a##b
#define STAGE_CONCAT(a, b) STAGE_CONCAT_INNER(a, b)
// Registers a component class under the name the scene files use.
#define STAGE_REGISTER_AS(T, NAME)                                                     \
  namespace {                                                                          \
  const bool STAGE_CONCAT(stage_registered_,                                           \
                          __LINE__) = ::stage::ClassRegistry::instance().add<T>(NAME); \
  }
#define STAGE_REGISTER(T) STAGE_REGISTER_AS(T, #T)
