#pragma once
// A count bumped at every change that alters which components a walk of the scenes meets, or in
// what order: objects joining, leaving or moving in the tree, active flags, components added or
// removed, enabled or started. A list made from a walk holds as long as the count stays the same.
#include <cstdint>

namespace stage {

namespace detail {
inline uint64_t g_tree_version = 1;
}  // namespace detail

inline uint64_t tree_version() {
  return detail::g_tree_version;
}
inline void tree_changed() {
  ++detail::g_tree_version;
}

}  // namespace stage
