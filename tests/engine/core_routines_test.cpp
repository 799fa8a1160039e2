// Messages by name, routines to the frame, delayed calls.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core_fixture.h"

using core_test::Recorder;
using stage::testing::Harness;

namespace {

// Runs a Harness frame by frame and reads back what behaviours have recorded. Each test loads a
// small scene from JSON text, finds an object by name and acts on it by stage::send, or directly
// on a component with start_routine and invoke; h.step(n) then lets n frames pass before counters,
// running_routines or the log are checked. Some effects are due at once and are checked before any
// step. A frame is 1/60 s, so 0.25 s is 15 frames. Here "A" has two receivers and "Plain" none.
const char* kTwoRecorders = R"({ "objects": [
  { "name": "A", "components": [ { "type": "Recorder" }, { "type": "Recorder" } ] },
  { "name": "Plain" } ] })";

TEST(Messages, ReachEveryReceiverWithTheirArgument) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  stage::Object* a = h.find("A");
  stage::send(a, "ping");
  stage::send(a, "ping_int", 42);
  // A send goes to the whole object, so both Recorders must hold 1 and 42; a delivery that stopped
  // at the first receiver would fail here.
  for (auto* r : a->get_all<Recorder>()) {
    EXPECT_EQ(r->pings, 1);
    EXPECT_EQ(r->last_int, 42);
  }
}

TEST(Messages, RoutineMethodStartsANewRunEachTime) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  stage::Object* a = h.find("A");
  auto* r = a->get<Recorder>();
  stage::send(a, "count_to", 3);  // the first step runs at once
  EXPECT_EQ(r->value, 1);
  stage::send(a, "count_to", 3);
  EXPECT_EQ(r->value, 2);
  // Each of the two runs counts to 3: 1 + 1 was added at once, the other 4 come in these frames. A
  // second send that replaced the first run would end lower than 6.
  h.step(5);
  EXPECT_EQ(r->value, 6);
}

TEST(Messages, MissingReceiverOrDeadTargetOnlyWarns) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  stage::send(h.find("Plain"), "ping");
  EXPECT_TRUE(h.logged("message 'ping' has no receiver on 'Plain'"));
  // Held as an ObjectRef because it is used again after the object is destroyed and a frame has
  // passed.
  stage::ObjectRef a = h.find("A");
  stage::destroy(a.get());
  h.step();
  stage::send(a, "ping");
  EXPECT_TRUE(h.logged("message 'ping' sent to an object that no longer exists"));
}

TEST(Routines, WaitEndsInTheFirstFrameAfterItsTime) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  auto* r = h.find("A")->get<Recorder>();
  r->start_routine(r->count_up(), "count_up");
  EXPECT_EQ(r->value, 1);
  // 29/60 s is about 0.483 s, still short of the half second.
  h.step(29);
  EXPECT_EQ(r->value, 1);
  h.step(1);  // 30 frames of 1/60 s: 0.5 s have passed
  EXPECT_EQ(r->value, 2);
  h.step(30);
  EXPECT_EQ(r->value, 3);
}

TEST(Routines, EndWhenTheObjectIsDeactivatedButNotWhenDisabled) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  stage::Object* a = h.find("A");
  auto* r = a->get<Recorder>();
  r->start_routine(r->count_up(), "count_up");
  r->set_enabled(false);
  h.step(30);
  EXPECT_EQ(r->value, 2);  // disabling the behaviour does not stop it
  a->set_active(false);
  a->set_active(true);
  // 1.5 s, time enough for further half-second waits to end if setting the object active again had
  // revived the routine.
  h.step(90);
  EXPECT_EQ(r->value, 2);  // deactivation ended it for good
  EXPECT_EQ(h.world().running_routines(), 0);
}

// Its update throws whenever it is called, so the test of outer and inner also shows that a
// failing update does not hold up the routines of the same behaviour.
class Thrower : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Thrower>& c) { c.method("boom", &Thrower::boom); }
  int after = 0;
  stage::Routine boom() {
    // Moves the throw into a later frame, so it leaves a resumed routine and not the send that
    // started it.
    co_await stage::next_frame();
    throw std::runtime_error("pan on fire");
  }
  stage::Routine outer() {
    co_await inner();
    ++after;  // resumes in the frame the inner one ends
  }
  stage::Routine inner() { co_await stage::wait(0.1f); }
  void update() override { throw std::logic_error("bad update"); }
};

TEST(Routines, ExceptionsAreLoggedWithClassAndMethodAndTheGameGoesOn) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "T", "components": [ { "type": "Thrower" } ] } ] })"));
  stage::send(h.find("T"), "boom");
  h.step(2);
  EXPECT_TRUE(h.logged("exception in Thrower.boom: pan on fire"));
  EXPECT_TRUE(h.logged("exception in Thrower.update: bad update"));
}

TEST(Routines, AwaitingAnotherRoutineResumesInTheSameFrame) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "T", "components": [ { "type": "Thrower" } ] } ] })"));
  auto* t = h.find("T")->get<Thrower>();
  t->start_routine(t->outer(), "outer");
  h.step(5);
  EXPECT_EQ(t->after, 0);
  h.step(1);  // 0.1 s = 6 frames
  EXPECT_EQ(t->after, 1);
}

class Sleeper : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Sleeper>&) {}
  int woke = 0;
  // Never returns: each wake starts the next wait, so woke counts the waits that have ended.
  stage::Routine nap(bool realtime, float seconds) {
    for (;;) {
      if (realtime)
        co_await stage::wait_realtime(seconds);
      else
        co_await stage::wait(seconds);
      ++woke;
    }
  }
};

// While the game is paused a game-time wait holds and a real-time wait runs on; both read the
// clock of the frame that checks them, not of the frame they began in.
TEST(Routines, WaitsFollowTheirOwnClockWhilePaused) {
  struct Case {
    bool realtime;
    int woke_while_paused;  // 60 frames paused, a wait of 0.25 s
    int woke_after;         // then 30 frames at normal speed
  };
  // 0.25 s is 15 frames, so 60 paused frames hold four real-time waits and no game-time one; the
  // 30 that follow add two to either count.
  for (const Case& c : {Case{false, 0, 2}, Case{true, 4, 6}}) {
    SCOPED_TRACE(c.realtime ? "real time" : "game time");
    Harness h;
    ASSERT_TRUE(h.load_scene_json(
        R"({ "objects": [ { "name": "S", "components": [ { "type": "Sleeper" } ] } ] })"));
    auto* s = h.find("S")->get<Sleeper>();
    h.world().clock().time_scale = 0;
    s->start_routine(s->nap(c.realtime, 0.25f), "nap");
    h.step(60);
    EXPECT_EQ(s->woke, c.woke_while_paused);
    h.world().clock().time_scale = 1;
    h.step(30);
    EXPECT_EQ(s->woke, c.woke_after);
  }
}

TEST(Routines, StoppingEndsASleepingRoutineAtTheNextFrame) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "S", "components": [ { "type": "Sleeper" } ] } ] })"));
  auto* s = h.find("S")->get<Sleeper>();
  s->start_routine(s->nap(false, 10.0f), "nap");
  h.step();
  EXPECT_EQ(h.world().running_routines(), 1);
  s->stop_routines();
  h.step();
  EXPECT_EQ(h.world().running_routines(), 0);
  // The nap lasts 600 frames, so one that had not really ended would have woken by now.
  h.step(700);
  EXPECT_EQ(s->woke, 0);
}

TEST(DelayedCalls, CallTheOwnMethodByNameAfterTheDelay) {
  Harness h;
  ASSERT_TRUE(h.load_scene_json(kTwoRecorders));
  auto* r = h.find("A")->get<Recorder>();
  r->invoke("ping", 0.25f);
  r->invoke("no_such_method", 0.0f);
  h.step(14);
  EXPECT_EQ(r->pings, 0);
  h.step(1);
  EXPECT_EQ(r->pings, 1);
  EXPECT_TRUE(h.logged("delayed call: Recorder has no method 'no_such_method'"));
}

}  // namespace

STAGE_REGISTER(Thrower)
STAGE_REGISTER(Sleeper)
