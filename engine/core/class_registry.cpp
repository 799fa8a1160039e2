/*
 * Looks up component classes by name or type, and their fields and methods by name, then runs a
 * method chosen that way on a component. Lookups that find nothing give null, and a call by an
 * unknown name gives false.
 */
#include "engine/core/class_registry.h"

#include <algorithm>

#include "engine/core/component.h"

namespace stage {

const FieldInfo* ClassInfoBase::field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfoBase::method(const std::string& n) const {
  auto it = methods.find(n);
  return it == methods.end() ? nullptr : &it->second;
}

ClassRegistry& ClassRegistry::instance() {
  // Built on first use, so classes registering during static initialisation find it ready whatever
  // their order.
  static ClassRegistry registry;
  return registry;
}

const ClassInfoBase* ClassRegistry::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const ClassInfoBase* ClassRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [n, i] : by_name_) out.push_back(n);
  // The map has no fixed order; sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

bool call_method(Component& c, const std::string& method, const int* argument) {
  const MethodInfo* m = c.info().method(method);
  if (!m) return false;
  // An argument given to a method with only a plain form is dropped, and an int form called
  // without one receives 0.
  int value = argument ? *argument : 0;
  // The variant that takes the argument is preferred when one is given, the plain one otherwise.
  if (argument && m->routine_int) {
    c.start_routine(m->routine_int(c, value), method.c_str());
  } else if (argument && m->with_int) {
    m->with_int(c, value);
  } else if (m->routine) {
    c.start_routine(m->routine(c), method.c_str());
  } else if (m->plain) {
    m->plain(c);
  } else if (m->routine_int) {
    c.start_routine(m->routine_int(c, value), method.c_str());
  } else if (m->with_int) {
    m->with_int(c, value);
  }
  return true;
}

}  // namespace stage
