/*
 * Implements a component that writes its lifecycle calls to one shared list as "object.event", so
 * tests can compare their order across objects, and offers plain methods and coroutines to call by
 * name.
 */
#include "tests/engine/core_fixture.h"

namespace core_test {

// Built on first use and shared by all recorders; entries stay until a caller clears them.
std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

void Recorder::describe(stage::ClassInfo<Recorder>& c) {
  c.field("value", &Recorder::value)
      .field("speed", &Recorder::speed)
      .field("label", &Recorder::label)
      .field("target", &Recorder::target)
      .field("targets", &Recorder::targets)
      .field("peer", &Recorder::peer)
      .method("ping", &Recorder::ping)
      .method("ping_int", &Recorder::ping_int)
      .method("count_up", &Recorder::count_up)
      .method("count_to", &Recorder::count_to);
}

void Recorder::note(const char* what) {
  calls().push_back(object()->name() + "." + what);
}
void Recorder::awake() {
  note("awake");
}
void Recorder::on_enable() {
  note("on_enable");
}
void Recorder::start() {
  note("start");
}
void Recorder::update() {
  // Only the first update is listed, though `updates` counts on.
  if (updates++ == 0) note("update");
}
void Recorder::on_disable() {
  note("on_disable");
}
void Recorder::on_destroy() {
  note("on_destroy");
}
void Recorder::ping() {
  ++pings;
}
void Recorder::ping_int(int v) {
  last_int = v;
}

stage::Routine Recorder::count_up() {
  for (;;) {
    ++value;
    co_await stage::wait(0.5f);
  }
}

stage::Routine Recorder::count_to(int n) {
  // Waits after the last step too, so the routine outlasts the final increment by a frame; with n
  // of 0 or less it changes nothing.
  for (int i = 0; i < n; ++i) {
    ++value;
    co_await stage::next_frame();
  }
}

}  // namespace core_test

STAGE_REGISTER_AS(core_test::Recorder, "Recorder")
