#pragma once
// A routine: a C++20 coroutine owned by a component, reading like numbered steps with waits.
//   co_await stage::wait(0.5f);      game time
//   co_await stage::wait_realtime(0.05f);
//   co_await stage::next_frame();
//   co_await stage::until([&] { return done; });
//   co_await other_routine();        ends when that one ends, resuming in the same frame
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/coro.h"

namespace stage {

struct WaitState {
  enum class Kind { None, Time, Realtime, Frame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;
  uint64_t frame = 0;  // the frame in which the wait began
  std::function<bool()> predicate;
  void* child = nullptr;  // coroutine address of an awaited routine
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Frames come from pools by size (see place_pool.h): a frame checks every routine's wait.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle() const { return handle_; }

  // Awaiting another routine runs its first step at once.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(coro::coroutine_handle<promise_type> parent);
  void await_resume();

 private:
  Handle handle_;
};

// Runs a routine's next step and any awaited child; returns true when the routine has ended.
// Called by the scheduler only.
bool step_routine(Routine::Handle h);
// Whether the routine's current wait is over.
bool wait_is_over(const WaitState& w);
// Whether a wait of game time or real time (kind Time or Realtime) that began in `frame` and
// ends at `until` is over; the scheduler keeps a copy of such waits beside each routine, so that
// a sleeping routine's frame is not reached every frame.
bool clock_wait_is_over(WaitState::Kind kind, double until, uint64_t frame);
// An exception a routine's step threw, taken out so it is reported once.
std::exception_ptr take_routine_error(Routine::Handle h);

struct TimeAwait {
  WaitState::Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

struct FrameAwait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

struct UntilAwait {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

inline TimeAwait wait(float seconds) {
  return {WaitState::Kind::Time, seconds};
}
inline TimeAwait wait_realtime(float seconds) {
  return {WaitState::Kind::Realtime, seconds};
}
inline FrameAwait next_frame() {
  return {};
}
inline UntilAwait until(std::function<bool()> predicate) {
  return {std::move(predicate)};
}

}  // namespace stage
