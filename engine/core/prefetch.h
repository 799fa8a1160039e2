#pragma once
// A hint to start loading memory that a loop over objects reached through pointers needs a few
// steps later, so that the loads overlap instead of waiting one after another. Any address may
// be given, even one no longer in use: nothing is read through it and no result changes.
#include <cstddef>

namespace stage {

// How many steps ahead such a loop starts its loads: far enough to cover the wait for memory,
// near enough that the lines are still there when reached.
constexpr size_t kPrefetchAhead = 8;
// A component's own fields: its first cache line (components come from pools by size, lined up
// on cache lines).
constexpr size_t kComponentHotBytes = 64;

inline void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// Every cache line of the `bytes` from p.
inline void prefetch_span(const void* p, size_t bytes) {
  constexpr size_t kLine = 64;
  const char* c = static_cast<const char*>(p);
  for (size_t at = 0; at < bytes; at += kLine) prefetch(c + at);
}

}  // namespace stage
