// Table tweens over time: frame counting, defaults, speeds, turns, loops and delays.
// Frames count from the one after the tween is made: a tween made between frames takes its
// first step in the next frame, so a 1 s tween at 60 frames per second lands in frame 60.
#include <cmath>

#include "tests/engine/tween_support.h"

namespace tween_test {
namespace {

using stage::Ease;
using stage::Loop;
using stage::TableTween;
namespace tween = stage::tween;

TEST_F(TweenTest, OneSecondLandsExactlyOnFrameSixtyAndThenGoes) {
  stage::Object* o = make("Mover", {0.3f, 0, 0});
  tween::move_to(o, {.x = 2.9f, .time = 1.0f, .ease = Ease::Linear});
  step(59);
  EXPECT_LT(o->position().x, 2.9f);
  EXPECT_NEAR(o->position().x, 0.3f + 2.6f * 59.0f / 60.0f, 1e-4f);
  step(1);
  EXPECT_EQ(o->position().x, 2.9f);
  EXPECT_EQ(o->get<TableTween>(), nullptr);  // removed at the end of its last frame
}

TEST_F(TweenTest, DefaultsAreOneSecondExponentialEaseOutOnce) {
  stage::Object* o = make("Mover");
  tween::move_to(o, {.x = 1.0f});
  step(6);  // 0.1 s: the exponential ease-out is at 1 - 2^-1
  EXPECT_NEAR(o->position().x, 0.5f, 1e-4f);
  step(53);
  EXPECT_LT(o->position().x, 1.0f);
  // The curve alone would stop short of 1, as 1 - 2^-10 is about 0.999. The last step has to put
  // the exact end in its place.
  step(1);
  EXPECT_EQ(o->position().x, 1.0f);
  step(60);
  EXPECT_EQ(o->position().x, 1.0f);
}

struct SpeedCase {
  const char* what;
  TableTween* (*start)(const stage::ObjectRef&, const tween::TableArgs&);
  tween::TableArgs args;
  int frames;  // the frame in which it lands
};

TEST_F(TweenTest, SpeedGivesTheTimeAsDistanceOverSpeed) {
  const SpeedCase cases[] = {
      {"0.2 units at 1/s: 0.2 s",
       tween::move_to,
       {.x = 0.2f, .speed = 1.0f, .ease = Ease::Linear},
       12},
      {"speed wins over time",
       tween::move_to,
       {.x = 0.2f, .time = 0.5f, .speed = 1.0f, .ease = Ease::Linear},
       12},
      {"3D distance 0.5 at 1/s",
       tween::move_to,
       {.x = 0.3f, .y = 0.4f, .speed = 1.0f, .ease = Ease::Linear},
       30},
      {"10 degrees at 45/s: 0.222 s",
       tween::rotate_to,
       {.z = 10.0f, .speed = 45.0f, .ease = Ease::Linear},
       14},
      {"scale 1 to 2 at 2/s: 0.5 s",
       tween::scale_to,
       {.x = 2.0f, .speed = 2.0f, .ease = Ease::Linear},
       30},
      {"no distance: one step", tween::move_to, {.x = 0.0f, .speed = 1.0f}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage::Object* o = make("Mover");
    probe(o, c.what);
    // The table is const, so the completion call is added to a copy. The probe's count then shows
    // the frame of landing.
    tween::TableArgs args = c.args;
    args.on_complete = "done";
    c.start(o, args);
    // For the case without distance this steps 0 frames, and the single step below has to end the
    // tween.
    step(c.frames - 1);
    EXPECT_EQ(probe_count(o), 0);
    step(1);
    EXPECT_EQ(probe_count(o), 1);
    stage::destroy(o);
    step();
  }
}

struct TurnCase {
  float from, to, halfway;
};

// The difference is brought into the half circle before it is applied: from -90 to 135 is +225,
// which becomes -135, so half way is -90 - 67.5 = -157.5. From 170 the turn heads for 190, yet the
// last step writes -170, the angle as given.
TEST_F(TweenTest, TurnsTakeTheShortestWayAndEndOnTheAngleAsGiven) {
  const TurnCase cases[] = {
      {0.0f, -107.94f, -53.97f},
      {170.0f, -170.0f, 180.0f},  // through 180, not back through 0
      {-90.0f, 135.0f, -157.5f},  // 225 degrees up is 135 down
      {350.0f, 10.0f, 360.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    stage::Object* o = make("Turner");
    o->set_euler({0, 0, c.from});
    tween::rotate_to(o, {.z = c.to, .ease = Ease::Linear});
    step(30);
    // Angles are not wrapped on the way, so 350 to 10 reads 360 here rather than 0.
    EXPECT_NEAR(o->euler().z, c.halfway, 1e-3f);
    step(30);
    EXPECT_EQ(o->euler().z, c.to);
    stage::destroy(o);
    step();
  }
}

TEST_F(TweenTest, AxesNotNamedKeepTheirValueEvenWhenChangedMeanwhile) {
  stage::Object* o = make("Mover", {0, 1, 2});
  tween::move_to(o, {.x = 1.0f, .ease = Ease::Linear});
  step(10);
  // The y value changes in frame 10. A tween that wrote all three axes from its start values would
  // put it back to 1.
  o->set_position({o->position().x, 5.0f, 2.0f});
  step(50);
  EXPECT_EQ(o->position().x, 1.0f);
  EXPECT_EQ(o->position().y, 5.0f);
  EXPECT_EQ(o->position().z, 2.0f);
}

TEST_F(TweenTest, MovesAndTurnsAreInWorldSpaceUnlessLocalAndScalesAreLocal) {
  stage::Object* parent = make("Parent", {10, 0, 0});
  parent->set_local_scale({2, 2, 1});
  stage::Object* child = make("Child");
  child->set_parent(parent, false);
  tween::move_to(child, {.x = 12.0f, .time = 0.5f});
  tween::scale_to(child, {.x = 3.0f, .time = 0.5f});
  step(30);
  // World x = 12 under a parent at 10 with scale 2 is local (12 - 10) / 2 = 1. The conversion can
  // round, hence the tolerance.
  EXPECT_NEAR(child->position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(child->local_position().x, 1.0f, 1e-5f);
  EXPECT_EQ(child->local_scale().x, 3.0f);
  tween::move_to(child, {.x = 0.5f, .time = 0.5f, .local = true});
  step(30);
  EXPECT_EQ(child->local_position().x, 0.5f);
}

TEST_F(TweenTest, PingPongPlaysTheCurveMirroredOnTheWayBackWithoutEnd) {
  stage::Object* o = make("Pulse");
  probe(o, "pulse");
  tween::move_to(o, {.x = 1.0f, .time = 0.5f, .loop = Loop::PingPong, .on_complete = "done"});
  for (int loop = 0; loop < 4; ++loop) {
    step(30);
    EXPECT_EQ(o->position().x, 1.0f) << "loop " << loop;
    // 0.05 s into the way back shows the curve at 0.9, as if played backwards.
    step(3);
    // An ease-out started afresh for the way back would be at 0.5 here, since the curve covers
    // half the way in its first tenth. Mirrored, the object is still at about 0.998.
    EXPECT_NEAR(o->position().x, stage::ease(Ease::OutExpo, 0.9f), 1e-4f);
    step(27);
    EXPECT_EQ(o->position().x, 0.0f) << "loop " << loop;
  }
  EXPECT_NE(o->get<TableTween>(), nullptr);
  EXPECT_TRUE(calls().empty());
}

TEST_F(TweenTest, RestartJumpsBackToTheStartValuesEachLoop) {
  stage::Object* o = make("Looper", {1, 0, 0});
  tween::move_to(o, {.x = 4.0f, .time = 0.5f, .ease = Ease::Linear, .loop = Loop::Restart});
  step(30);
  EXPECT_EQ(o->position().x, 4.0f);
  for (int loop = 1; loop < 5; ++loop) {
    // The end value stays for the frame it lands in, and the next frame is already one step into
    // the new loop: 1 + 3 / 30 = 1.1.
    step(1);
    EXPECT_NEAR(o->position().x, 1.1f, 1e-4f) << "loop " << loop;
    step(29);
    EXPECT_EQ(o->position().x, 4.0f) << "loop " << loop;
  }
}

TEST_F(TweenTest, DelayWaitsAndTheStartValuesAreReadWhenItEnds) {
  stage::Object* o = make("Mover");
  tween::move_to(o, {.x = 1.0f, .time = 1.0f, .delay = 0.5f, .ease = Ease::Linear});
  step(10);
  EXPECT_EQ(o->position().x, 0.0f);
  o->set_position({5, 0, 0});  // moved during the delay: the tween starts from here
  step(20);
  EXPECT_EQ(o->position().x, 5.0f);
  step(30);
  // Half way from 5 to 1. With start values read at creation it would be 0.5.
  EXPECT_NEAR(o->position().x, 3.0f, 1e-4f);
  step(29);
  EXPECT_GT(o->position().x, 1.0f);
  step(1);
  EXPECT_EQ(o->position().x, 1.0f);
}

TEST_F(TweenTest, ZeroTimeEndsInOneStepAndAnEndlessOneTakesOneLoopPerFrame) {
  stage::Object* once = make("Once");
  probe(once, "once");
  tween::scale_to(once, {.x = 3.0f, .time = 0.0f, .on_complete = "done"});
  stage::Object* pingpong = make("PingPong");
  // A loop without duration uses up no time, so taking one loop per step keeps an endless tween
  // from spinning within a single frame. The object is at 2 after odd frames and at 0 after even
  // ones, such as frame 1002 below.
  tween::move_to(pingpong, {.x = 2.0f, .time = 0.0f, .loop = Loop::PingPong});
  stage::Object* still = make("Still");
  // No angle to cover at a given speed also makes a time of 0, here with restart.
  tween::rotate_to(still, {.z = 0.0f, .speed = 45.0f, .loop = Loop::Restart});
  step();
  EXPECT_EQ(once->local_scale().x, 3.0f);
  EXPECT_EQ(calls(), std::vector<std::string>{"once"});
  EXPECT_EQ(pingpong->position().x, 2.0f);
  step();
  EXPECT_EQ(pingpong->position().x, 0.0f);
  step(1000);
  EXPECT_EQ(pingpong->position().x, 0.0f);
  EXPECT_NE(pingpong->get<TableTween>(), nullptr);
  EXPECT_NE(still->get<TableTween>(), nullptr);
  EXPECT_EQ(calls().size(), 1u);
}

}  // namespace
}  // namespace tween_test
