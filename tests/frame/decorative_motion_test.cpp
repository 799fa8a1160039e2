// The decorative motions: swings (Rotstion, ButtonEffect), arrows (direction, z, timing), the
// one-time jump, shake and slide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

using stage::Vec3;

// One object at `position` carrying one component given as JSON.
std::string one_object(const std::string& component, const std::string& position = "[0, 0, 0]") {
  // Both arguments are pasted in as JSON text: the component as an object, the position as an
  // array of three numbers.
  return R"({ "objects": [ { "name": "Thing", "position": )" + position + R"(, "components": [ )" +
         component + " ] } ] }";
}

// Where a back-and-forth motion turns round: the value and the time (since `t0`) of each
// frame after which it changes direction.
struct Turn {
  // Seconds since t0 of the last frame before the motion reversed, with the pose the object had in
  // that frame.
  double at;
  stage::Vec3 position;
  float angle;
};

// Follows one value, picked by read, frame by frame. A turn is only known one frame late, when the
// value first moves the other way, so the frame before it is what gets stored: for -9, 10, 9 that
// is the frame with 10. The first movement only sets the direction and is not a turn.
template <class Read>
std::vector<Turn> turns(stage::testing::Harness& h, double t0, double seconds, Read read) {
  std::vector<Turn> out;
  stage::Object* o = h.find("Thing");
  float before = read(o), last = before;
  Turn at_last{h.world().clock().time - t0, o->position(), o->euler().z};
  int direction = 0;
  while (h.world().clock().time - t0 < seconds) {
    h.step();
    float now = read(o);
    // Changes up to 1e-6 count as standing still. Such a frame keeps the old direction, so
    // rounding noise or a pause at the end of a leg does not add a turn.
    int d = now > last + 1e-6f ? 1 : (now < last - 1e-6f ? -1 : 0);
    if (d != 0 && direction != 0 && d != direction) out.push_back(at_last);
    if (d != 0) direction = d;
    last = now;
    at_last = {h.world().clock().time - t0, o->position(), o->euler().z};
  }
  return out;
}

constexpr double kFrame = 1.0 / 60;

TEST(SwingTest, EachSwingStartsAtItsFirstAngleAndPingPongsBetweenTheTwo) {
  struct Case {
    const char* name;
    std::string component;
    float first, second;  // angles about z
    // Also the unit of the test's timing: turn k is expected after k + 1 swings.
    double swing;         // seconds from one angle to the other
  };
  const Case cases[] = {
      {"Rotstion 10 in 0.5 s", R"({ "type": "Rotstion", "rotationvalue": 10, "time": 0.5 })", -10,
       10, 0.5},
      {"Rotstion 30 in 1 s", R"({ "type": "Rotstion", "rotationvalue": 30, "time": 1 })", -30, 30,
       1.0},
      // 10 degrees at 45 degrees a second.
      {"ButtonEffect", R"({ "type": "ButtonEffect" })", 5, -5, 10.0 / 45.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene_json(one_object(c.component)));
    h.step();  // start: the turn at once
    const double t0 = h.world().clock().time;
    EXPECT_NEAR(h.find("Thing")->euler().z, c.first, 1e-3);
    // 6.2 swings hold six turns, at the ends of swings 1 to 6, and stop well before the seventh.
    // For a swing of 0.5 s that is 3.1 s.
    auto seen = turns(h, t0, 6.2 * c.swing, [](stage::Object* o) { return o->euler().z; });
    ASSERT_EQ(seen.size(), 6u);
    for (size_t k = 0; k < seen.size(); ++k) {
      SCOPED_TRACE("turn " + std::to_string(k));
      // The tween's first step is in the frame after the start.
      EXPECT_NEAR(seen[k].at, (k + 1) * c.swing + kFrame, 1.01 * kFrame);
      // The motion starts at the first angle, so turns 0, 2 and 4 are at the second angle and
      // turns 1, 3 and 5 back at the first.
      EXPECT_NEAR(seen[k].angle, k % 2 == 0 ? c.second : c.first, 1e-3);
    }
  }
}

TEST(ArrowTest, ArrowsGoTheirWayAndBack_TheFarEndOnThePlaneZZero) {
  struct Case {
    const char* type;
    const char* position;
    Vec3 start, far;  // far: where the first leg ends
    double leg;       // seconds of one leg
    bool along_x;
  };
  // The far end has z 0 whatever the start, so an arrow off that plane also moves in depth.
  // DownArrowEffect takes 0.5 s either way. LeftArrowEffect goes at a fixed speed, so its leg
  // grows with the distance: from z 2 it is the root of 0.2 * 0.2 + 2 * 2 = 4.04, about 2.01 s.
  const Case cases[] = {
      {"DownArrowEffect", "[1, 2, 0]", {1, 2, 0}, {1, 1.8f, 0}, 0.5, false},
      {"DownArrowEffect", "[1, 2, -3]", {1, 2, -3}, {1, 1.8f, 0}, 0.5, false},
      // Right, not left; at z 0 the distance is 0.2 at 1 unit a second.
      {"LeftArrowEffect", "[-1, 0.5, 0]", {-1, 0.5f, 0}, {-0.8f, 0.5f, 0}, 0.2, true},
      {"LeftArrowEffect", "[-1, 0.5, 2]", {-1, 0.5f, 2}, {-0.8f, 0.5f, 0}, std::sqrt(4.04), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + c.position);
    stage::testing::Harness h;
    ASSERT_TRUE(
        h.load_scene_json(one_object(R"({ "type": ")" + std::string(c.type) + "\" }", c.position)));
    h.step();
    const double t0 = h.world().clock().time;
    // Only the axis the arrow is meant to move along decides where it turns; the whole position is
    // compared afterwards.
    auto seen = turns(h, t0, 4.2 * c.leg, [&c](stage::Object* o) {
      return c.along_x ? o->position().x : o->position().y;
    });
    ASSERT_EQ(seen.size(), 4u);
    for (size_t k = 0; k < seen.size(); ++k) {
      SCOPED_TRACE("turn " + std::to_string(k));
      // The tolerance of just over one frame allows for turns that fall between two frames, where
      // the last frame before the reversal is the one reported.
      EXPECT_NEAR(seen[k].at, (k + 1) * c.leg + kFrame, 1.01 * kFrame);
      const Vec3& want = k % 2 == 0 ? c.far : c.start;
      EXPECT_NEAR(seen[k].position.x, want.x, 1e-4);
      EXPECT_NEAR(seen[k].position.y, want.y, 1e-4);
      EXPECT_NEAR(seen[k].position.z, want.z, 1e-4);
    }
  }
}

// The jump's target is the object's own position, so only the height changes. The hop starts 1 s
// after the start and lasts 0.5 s, which puts its top at 1.25 s and the landing at 1.5 s.
TEST(JumpTest, TheDefaultsMakeOneHopOfHeightOneInPlace_OneSecondAfterStart) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene_json(
      one_object(R"({ "type": "Jump", "jumpx": 2, "jumpy": -1, "jumpz": 0 })", "[2, -1, 0]")));
  h.step();
  const double t0 = h.world().clock().time;
  float highest = -1e9f;
  double highest_at = 0, left_ground = -1, landed = -1;
  while (h.world().clock().time - t0 < 2.0) {
    h.step();
    double t = h.world().clock().time - t0;
    Vec3 p = h.find("Thing")->position();
    EXPECT_NEAR(p.x, 2, 1e-4) << "at " << t;
    if (p.y > -1 + 1e-4 && left_ground < 0) left_ground = t;
    // Landing counts only after the object has left the ground, as it also stands at y -1 during
    // the first second.
    if (left_ground >= 0 && landed < 0 && p.y <= -1 + 1e-6 && t > left_ground) landed = t;
    // Only a greater height replaces the old one, so highest_at is the first frame at the top.
    if (p.y > highest) highest = p.y, highest_at = t;
  }
  EXPECT_NEAR(left_ground, 1.0, 2.0 / 60);
  EXPECT_NEAR(landed, 1.5, 2.0 / 60);
  EXPECT_NEAR(highest, 0.0f, 0.01f);  // one unit above -1
  EXPECT_NEAR(highest_at, 1.25, 2.0 / 60);
  EXPECT_FLOAT_EQ(h.find("Thing")->position().y, -1);
}

TEST(OneTimeMotionTest, ShakeAndSlideEndWhereTheyShouldAfterTheirTime) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
      { "name": "Shaker", "position": [1, 1, 0], "scale": 2, "components": [
        { "type": "shake", "time": 1, "strengt": 0.5, "vibrato": 10, "randomness": 90 } ] },
      { "name": "Parent", "position": [-5, 1, 0], "children": [
        { "name": "GameObject", "components": [ { "type": "chara" } ] } ] } ] })"));
  h.step();
  const double t0 = h.world().clock().time;
  bool shook_position = false, shook_scale = false;
  double slide_began = -1;
  // Stops two frames short of the shake's 1 s, so the shaking is looked for only while it is
  // running.
  while (h.world().clock().time - t0 < 1.0 - 2 * kFrame) {
    h.step();
    stage::Object* s = h.find("Shaker");
    // Collected over all the frames, because a single frame of a shake may happen to lie close to
    // the rest position.
    shook_position |=
        std::fabs(s->position().x - 1) > 0.01f || std::fabs(s->position().y - 1) > 0.01f;
    shook_scale |= std::fabs(s->local_scale().x - 2) > 0.01f;
    if (slide_began < 0 && h.find("GameObject")->local_position().x > 0)
      slide_began = h.world().clock().time - t0;
  }
  EXPECT_TRUE(shook_position);
  EXPECT_TRUE(shook_scale);
  // The slide waits half a second, then takes 4 s at an even pace.
  EXPECT_NEAR(slide_began, 0.5 + kFrame, 1.01 * kFrame);
  while (h.world().clock().time - t0 < 2.5 + kFrame) h.step();
  // Half way: 0.5 s of waiting and 2 of the 4 s of sliding. At 3.21 / 4, about 0.8 units a second,
  // the tolerance of 0.03 is worth about two frames.
  EXPECT_NEAR(h.find("GameObject")->local_position().x, 3.21f / 2, 0.03f);
  while (h.world().clock().time - t0 < 4.6) h.step();
  // At 4.6 s both motions are over, the slide having ended at about 4.5 s. The shake must have put
  // back the exact position and scale it started from.
  stage::Object* s = h.find("Shaker");
  EXPECT_NEAR(s->position().x, 1, 1e-4);
  EXPECT_NEAR(s->position().y, 1, 1e-4);
  EXPECT_NEAR(s->local_scale().x, 2, 1e-4);
  EXPECT_FLOAT_EQ(h.find("GameObject")->local_position().x, 3.21f);
  // The slide works in local space: under a parent at x -5 the end at 3.21 is -1.79 in the world.
  EXPECT_FLOAT_EQ(h.find("GameObject")->position().x, 3.21f - 5);
}

}  // namespace
