#pragma once
// Coroutine support from whichever header the standard library has.
#if __has_include(<coroutine>)
#include <coroutine>
namespace stage::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace stage::coro
#else
#include <experimental/coroutine>
namespace stage::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace stage::coro
#endif
