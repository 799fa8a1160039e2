/*
 * Runs coroutines by polling. Each awaiter writes what it waits for into the awaiting coroutine's
 * single WaitState, and step_routine later reads it and resumes the coroutine once the wait is
 * over. A parent's wait points at its child, so stepping the outermost routine reaches the
 * innermost one first.
 */
#include "engine/routine/routine.h"

#include "engine/core/place_pool.h"
#include "engine/core/world.h"

namespace stage {

void* Routine::promise_type::operator new(std::size_t size) {
  return take_sized_place(size, alignof(std::max_align_t));
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
  give_sized_place(p, size, alignof(std::max_align_t));
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far must be destroyed before its handle is overwritten, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(coro::coroutine_handle<promise_type> parent) {
  handle_.resume();
  if (handle_.done()) return false;  // finished in its first step: the parent goes on at once
  auto& w = parent.promise().wait;
  w = WaitState{};
  w.kind = WaitState::Kind::Child;
  // A borrowed address: the awaited Routine still owns the frame and must outlive the wait.
  w.child = handle_.address();
  return true;
}

// Runs as the parent resumes, so what the child threw surfaces at the parent's co_await.
void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool clock_wait_is_over(WaitState::Kind kind, double until, uint64_t frame) {
  const Clock& c = World::current().clock();
  const double now = kind == WaitState::Kind::Realtime ? c.realtime : c.time;
  // The frame test makes even a wait of 0 seconds last until a later frame.
  return c.frame > frame && now + kTimeEpsilon >= until;
}

bool wait_is_over(const WaitState& w) {
  const Clock& c = World::current().clock();
  switch (w.kind) {
    case WaitState::Kind::None:
      return true;
    case WaitState::Kind::Time:
    case WaitState::Kind::Realtime:
      return clock_wait_is_over(w.kind, w.until, w.frame);
    case WaitState::Kind::Frame:
      return c.frame > w.frame;
    case WaitState::Kind::Until:
      return w.predicate();
    case WaitState::Kind::Child:
      // Learning whether a child has ended means stepping it, which step_routine does itself.
      return false;
  }
  return true;
}

bool step_routine(Routine::Handle h) {
  auto& w = h.promise().wait;
  if (w.kind == WaitState::Kind::Child) {
    auto child = Routine::Handle::from_address(w.child);
    if (!step_routine(child)) return false;
  } else if (!wait_is_over(w)) {
    return false;
  }
  // Cleared before resuming, because the resumed code may write its next wait here and clearing
  // afterwards would erase it.
  w = WaitState{};
  h.resume();
  return h.done();
}

std::exception_ptr take_routine_error(Routine::Handle h) {
  return std::exchange(h.promise().error, nullptr);
}

void TimeAwait::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  const Clock& c = World::current().clock();
  auto& w = h.promise().wait;
  w = WaitState{};
  w.kind = kind;
  w.frame = c.frame;
  w.until = (kind == WaitState::Kind::Realtime ? c.realtime : c.time) + seconds;
}

void FrameAwait::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  auto& w = h.promise().wait;
  w = WaitState{};
  w.kind = WaitState::Kind::Frame;
  w.frame = World::current().clock().frame;
}

void UntilAwait::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  auto& w = h.promise().wait;
  w = WaitState{};
  w.kind = WaitState::Kind::Until;
  w.predicate = std::move(predicate);
}

}  // namespace stage
