// Fluent tweens: every call lands exactly on its end, the handle's setters, an object destroyed
// under its tween, jumps and shakes.
#include <cmath>
#include <functional>

#include "tests/engine/tween_support.h"

namespace tween_test {
namespace {

using stage::Ease;
using stage::Loop;
using stage::Object;
using stage::Vec3;
namespace tween = stage::tween;

// The reader must use the same space as the call it checks. Under the parent at x = 4 a local move
// to x = 2 ends at world x = 6, which a world reader would report as a miss.
struct FluentCase {
  const char* what;
  std::function<tween::Tween(Object*)> start;  // every one lasts 0.5 s
  std::function<Vec3(const Object*)> read;
  Vec3 end;
};

Vec3 position(const Object* o) {
  return o->position();
}
Vec3 local_position(const Object* o) {
  return o->local_position();
}
Vec3 scale(const Object* o) {
  return o->local_scale();
}
Vec3 euler(const Object* o) {
  return o->euler();
}

TEST_F(TweenTest, EveryFluentCallLandsExactlyOnItsEndAndCallsBackOnce) {
  // The object is a child of a moved parent, so world and local ends differ.
  const FluentCase cases[] = {
      {"move",
       [](Object* o) {
         return tween::move(o, {2, 1, 0}, 0.5f);
       },
       position,
       {2, 1, 0}},
      {"local_move",
       [](Object* o) {
         return tween::local_move(o, {2, 1, 0}, 0.5f);
       },
       local_position,
       {2, 1, 0}},
      {"scale",
       [](Object* o) {
         return tween::scale(o, {2, 3, 1}, 0.5f);
       },
       scale,
       {2, 3, 1}},
      {"rotate",
       [](Object* o) {
         // A negative angle must read back as given: 252.06 is the same turn but would fail the
         // exact comparison.
         return tween::rotate(o, {0, 0, -107.94f}, 0.5f);
       },
       euler,
       {0, 0, -107.94f}},
      {"jump",
       [](Object* o) {
         return tween::jump(o, {2, 1, 0}, 1.0f, 2, 0.5f);
       },
       position,
       {2, 1, 0}},
      {"local_jump",
       [](Object* o) {
         return tween::local_jump(o, {2, 1, 0}, 1.0f, 2, 0.5f);
       },
       local_position,
       {2, 1, 0}},
      {"shake_position",
       [](Object* o) { return tween::shake_position(o, 0.5f, 0.3f, 10, 90); },
       local_position,
       {0.5f, 0.25f, 0}},
      {"shake_scale",
       [](Object* o) { return tween::shake_scale(o, 0.5f, 0.3f, 10, 90); },
       scale,
       {1, 1, 1}},
  };
  Object* parent = make("Parent", {4, 0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Object* o = make(c.what, {0.5f, 0.25f, 0});
    // With false the child keeps its local values, so it stands at world x = 4.5. The position
    // shake relies on this, as its end is the local start {0.5, 0.25, 0}.
    o->set_parent(parent, false);
    int completed = 0;
    tween::Tween t = c.start(o).on_complete([&completed] { ++completed; });
    // At 60 frames per second 0.5 s is 30 frames. One frame early the value must still be off,
    // even for the shakes, whose end equals their start.
    step(29);
    EXPECT_FALSE(c.read(o) == c.end);
    EXPECT_TRUE(t.active());
    step(1);
    Vec3 v = c.read(o);
    // There is no tolerance here: the last step has to write the end value itself, not a sum that
    // rounds close to it.
    EXPECT_EQ(v.x, c.end.x);
    EXPECT_EQ(v.y, c.end.y);
    EXPECT_EQ(v.z, c.end.z);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.active());
    step(30);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, TheHandleSetsEaseDelayAndLoopsAndCanKill) {
  Object* eased = make("Eased");
  tween::local_move(eased, {1, 0, 0}, 1.0f);  // exponential ease-out unless told
  Object* looped = make("Looped");
  int completed = 0;
  // The delay takes 15 frames and each loop 30, so the loops end in frames 45, 75 and 105. With
  // ping-pong and an odd number of loops the object comes to rest on the target, not on its start.
  tween::local_move(looped, {1, 0, 0}, 0.5f)
      .ease(Ease::Linear)
      .delay(0.25f)
      .loops(3, Loop::PingPong)
      .on_complete([&completed] { ++completed; });
  Object* endless = make("Endless");
  tween::Tween forever = tween::local_move(endless, {1, 0, 0}, 0.1f).loops(-1, Loop::Restart);
  // Adding 100 rather than 1 tells a wrong call of this endless tween from the looped one's.
  forever.on_complete([&completed] { completed += 100; });

  step(6);
  // Frame 6 is 0.1 s: 1 - 2^(-10 * 0.1) = 0.5.
  EXPECT_NEAR(eased->position().x, 0.5f, 1e-4f);
  step(9);
  EXPECT_EQ(looped->position().x, 0.0f);  // still in its delay
  step(30);
  EXPECT_EQ(looped->position().x, 1.0f);
  step(15);
  EXPECT_NEAR(looped->position().x, 0.5f, 1e-4f);
  step(15);
  EXPECT_EQ(looped->position().x, 0.0f);
  step(29);
  EXPECT_EQ(completed, 0);
  step(1);
  EXPECT_EQ(looped->position().x, 1.0f);
  EXPECT_EQ(completed, 1);

  EXPECT_TRUE(forever.active());
  // Killing leaves the object where it stands and makes no completion call, although many loops
  // have run by now.
  forever.kill();
  float x = endless->position().x;
  step(10);
  EXPECT_EQ(endless->position().x, x);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AFluentTweenEndsQuietlyOnceItsObjectIsDestroyed) {
  int completed = 0;
  Object* moving = make("Moving");
  tween::Tween during =
      tween::local_move(moving, {1, 0, 0}, 0.5f).on_complete([&completed] { ++completed; });
  Object* waiting = make("Waiting");
  tween::Tween delayed =
      tween::local_move(waiting, {1, 0, 0}, 0.5f).delay(1.0f).on_complete([&completed] {
        ++completed;
      });
  // Frame 10 falls inside the first tween's run and inside the second one's 60-frame delay, so
  // both states meet a destroyed object.
  step(10);
  ASSERT_TRUE(during.active());
  stage::destroy(moving);
  stage::destroy(waiting);
  step(90);  // past both ends
  EXPECT_FALSE(during.active());
  EXPECT_FALSE(delayed.active());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AJumpHopsToItsPowerAndLandsBetweenHops) {
  Object* in_place = make("InPlace", {1, 0, 0});
  // Start and end are the same point, so the height is all that moves. The hop runs from frame 60
  // to frame 90.
  tween::jump(in_place, {1, 0, 0}, 1.0f, 1, 0.5f).delay(1.0f);
  Object* twice = make("Twice");
  tween::jump(twice, {2, 0, 0}, 0.5f, 2, 1.0f).ease(Ease::Linear);
  step(15);  // a quarter of the double jump: the top of its first hop
  EXPECT_NEAR(twice->position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(twice->position().x, 0.5f, 1e-4f);
  step(15);  // half way: on the ground between the hops
  EXPECT_NEAR(twice->position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(twice->position().x, 1.0f, 1e-4f);
  step(30);
  EXPECT_EQ(in_place->position().y, 0.0f);  // its delay has just ended
  step(15);
  // Frame 75 is half of the hop's time. The top comes here although no ease was set.
  EXPECT_NEAR(in_place->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(in_place->position().x, 1.0f, 1e-6f);
  step(15);
  EXPECT_EQ(in_place->position().y, 0.0f);
}

// The path of a shake from a fresh game with the given seed.
std::vector<Vec3> shake_path(uint64_t seed) {
  stage::testing::HarnessOptions options;
  options.seed = seed;
  stage::testing::Harness game(options);
  Object* o = game.world().create_object("Shaken");
  o->set_local_position({1, 2, 3});
  tween::shake_position(o, 1.0f, 0.5f, 10, 90);
  std::vector<Vec3> path;
  // Sixty frames cover the whole 1 s shake, so the last entry is the resting place.
  for (int i = 0; i < 60; ++i) {
    game.step();
    path.push_back(o->local_position());
  }
  return path;
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthRepeatsForASeedAndEndsWhereItStarted) {
  std::vector<Vec3> path = shake_path(7);
  float widest = 0;
  for (const Vec3& p : path) {
    // This is the distance from the start in x and y together: the strength limits the length of
    // the offset, not each axis by itself.
    float d = std::hypot(p.x - 1, p.y - 2);
    EXPECT_LE(d, 0.5f + 1e-5f);
    EXPECT_EQ(p.z, 3.0f);
    widest = std::max(widest, d);
  }
  EXPECT_GT(widest, 0.25f);
  EXPECT_TRUE(path.back() == (Vec3{1, 2, 3}));
  std::vector<Vec3> again = shake_path(7);
  std::vector<Vec3> other = shake_path(8);
  // Both paths have 60 entries, which this form of std::equal needs, since it takes the length
  // from the first range alone.
  EXPECT_TRUE(std::equal(path.begin(), path.end(), again.begin()));
  EXPECT_FALSE(std::equal(path.begin(), path.end(), other.begin()));
}

}  // namespace
}  // namespace tween_test
