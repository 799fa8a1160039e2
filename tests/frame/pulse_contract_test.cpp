// The pulse switch-on and switch-off as a level class uses them, through a stand-in class with
// the same two methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "frame/PulseContract.h"
#include "frame/ScaleBtnEffect.h"
#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

// Stands in for any level or tutorial class.
class PulseUser : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<PulseUser>&) {}
  void Scalebuttoneffect(stage::ObjectRef Givenobject) { pulse::switch_on(Givenobject); }
  void Scalebuttoneffectdestroy(stage::ObjectRef Givenobject) { pulse::switch_off(Givenobject); }
};

}  // namespace

STAGE_REGISTER(PulseUser)

namespace {

class PulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
      { "name": "Level", "components": [ { "type": "PulseUser" } ] },
      { "name": "A" },
      { "name": "B", "scale": [0.8, 0.7, 1] } ] })"));
    user = h.get<PulseUser>("Level");
    a = h.find("A");
    b = h.find("B");
    h.step();
  }
  int effects(stage::Object* o) const {
    return static_cast<int>(o->get_all<ScaleBtnEffect>().size());
  }
  Harness h{button_options()};
  PulseUser* user = nullptr;
  stage::Object* a = nullptr;
  stage::Object* b = nullptr;
};

TEST_F(PulseTest, ThePulseSwellsByATenthAndBackWithoutEnd) {
  b->set_local_scale({0.8f, 0.6f, 2});
  user->Scalebuttoneffect(b);
  EXPECT_EQ(effects(b), 1);
  h.step();  // the effect starts and makes its tween
  for (int leg = 0; leg < 4; ++leg) {
    h.step(30);  // 0.5 s each way
    bool out = leg % 2 == 0;
    EXPECT_NEAR(b->local_scale().x, out ? 0.9f : 0.8f, 1e-4f) << "leg " << leg;
    EXPECT_NEAR(b->local_scale().y, out ? 0.7f : 0.6f, 1e-4f) << "leg " << leg;
    EXPECT_FLOAT_EQ(b->local_scale().z, 2);
  }
}

// Two objects pulse at once, one resting smaller: in whatever order they are switched on and
// off, each settles back at its own scale.
TEST_F(PulseTest, TwoObjectsPulsingAtOnceEachSettleAtTheirOwnScale) {
  struct Case {
    const char* what;
    const char* order;  // A or B switched on (upper case) or off (lower case), a frame apart
  };
  const Case cases[] = {
      {"A first, A off first", "ABab"},
      {"A first, B off first", "ABba"},
      {"B first, A off first", "BAab"},
      {"on and off in turns", "AaBAbBab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    b->set_local_scale({0.7f, 0.7f, 1});
    for (const char* step = c.order; *step; ++step) {
      stage::Object* o = (*step == 'A' || *step == 'a') ? a : b;
      if (std::isupper(static_cast<unsigned char>(*step)))
        user->Scalebuttoneffect(o);
      else
        user->Scalebuttoneffectdestroy(o);
      h.step(12);  // mid-swell or on the way back
    }
    h.seconds(1.1);
    EXPECT_EQ(effects(a), 0);
    EXPECT_EQ(effects(b), 0);
    EXPECT_FLOAT_EQ(a->local_scale().x, 1);
    EXPECT_FLOAT_EQ(a->local_scale().y, 1);
    EXPECT_FLOAT_EQ(b->local_scale().x, 0.7f);
    EXPECT_FLOAT_EQ(b->local_scale().y, 0.7f);
  }
}

// An object that never pulsed is already at rest: the switch-off stops its tweens where they
// stand and leaves its size alone.
TEST_F(PulseTest, SwitchingOffAnObjectThatNeverPulsedKeepsItsScale) {
  user->Scalebuttoneffect(a);  // another object's pulse changes nothing for B
  b->set_local_scale({0.8f, 0.7f, 3});
  user->Scalebuttoneffectdestroy(b);
  h.seconds(1.1);
  EXPECT_FLOAT_EQ(b->local_scale().x, 0.8f);
  EXPECT_FLOAT_EQ(b->local_scale().y, 0.7f);
  EXPECT_FLOAT_EQ(b->local_scale().z, 3);
}

// The switch-off stops every table tween of the object, a move as well as the pulse.
TEST_F(PulseTest, SwitchingOffStopsTheObjectsOtherTableTweens) {
  user->Scalebuttoneffect(a);
  stage::tween::move_to(a, {.x = 5, .time = 2});
  h.step(30);
  user->Scalebuttoneffectdestroy(a);
  float x = a->position().x;
  EXPECT_GT(x, 0);
  h.seconds(2.5);
  EXPECT_FLOAT_EQ(a->position().x, x);
  EXPECT_FLOAT_EQ(a->local_scale().x, 1);
}

TEST_F(PulseTest, SwitchingOnTwiceNeedsTwoSwitchOffs) {
  user->Scalebuttoneffect(a);
  h.step(5);
  user->Scalebuttoneffect(a);
  h.step(20);
  EXPECT_EQ(effects(a), 2);

  user->Scalebuttoneffectdestroy(a);
  h.step();
  EXPECT_EQ(effects(a), 1);
  h.seconds(1.1);
  // Settled and still at its rest scale, though it still carries an effect.
  EXPECT_FLOAT_EQ(a->local_scale().x, 1);
  h.seconds(1);
  EXPECT_FLOAT_EQ(a->local_scale().x, 1);

  user->Scalebuttoneffectdestroy(a);
  h.step();
  EXPECT_EQ(effects(a), 0);
  h.seconds(1.1);
  EXPECT_FLOAT_EQ(a->local_scale().x, 1);
}

// Switched off and on again and again, a few frames apart, as quick taps do: mid-swell, on the
// way back, in the same frame. The pulse stays between the rest scale and a tenth above it,
// and the last switch-off settles there.
TEST_F(PulseTest, QuickSwitchesKeepTheRestScale) {
  const int gaps[] = {0, 1, 3, 8, 15, 22, 40};
  for (int gap : gaps) {
    SCOPED_TRACE(gap);
    SetUp();
    b->set_local_scale({0.7f, 0.6f, 2});
    user->Scalebuttoneffect(b);
    h.step(10);
    float high = 0;
    for (int tap = 0; tap < 16; ++tap) {
      user->Scalebuttoneffectdestroy(b);
      h.step(gap % 5 + 1);  // the finger held down a moment
      user->Scalebuttoneffect(b);
      for (int f = 0; f < gap; ++f) {
        h.step();
        high = std::max(high, b->local_scale().x);
      }
    }
    float low = 10;
    for (int f = 0; f < 90; ++f) {
      h.step();
      low = std::min(low, b->local_scale().x);
      high = std::max(high, b->local_scale().x);
    }
    EXPECT_NEAR(low, 0.7f, 1e-4f);
    EXPECT_LT(high, 0.7f + 0.14f);  // the elastic curve overshoots the tenth by about a third
    user->Scalebuttoneffectdestroy(b);
    h.seconds(1.1);
    EXPECT_FLOAT_EQ(b->local_scale().x, 0.7f);
    EXPECT_FLOAT_EQ(b->local_scale().y, 0.6f);
    EXPECT_FLOAT_EQ(b->local_scale().z, 2);
  }
}

// A scale that a station sets on purpose while the object does not pulse is its new rest: set
// once the object has settled, or over its way back after the station stopped that tween (as a
// plate put into the oven is made smaller at once).
TEST_F(PulseTest, AScaleSetWhileTheObjectIsStillIsItsNextRest) {
  for (bool cut_short : {false, true}) {
    SCOPED_TRACE(cut_short ? "way back cut short" : "settled first");
    SetUp();
    user->Scalebuttoneffect(a);
    h.step(20);
    user->Scalebuttoneffectdestroy(a);
    h.step(cut_short ? 10 : 70);
    if (cut_short) stage::tween::stop_tweens(a);
    a->set_local_scale({0.8f, 0.8f, 0});
    user->Scalebuttoneffect(a);
    h.step(20);
    EXPECT_GT(a->local_scale().x, 0.8f);
    user->Scalebuttoneffectdestroy(a);
    h.seconds(1.1);
    EXPECT_FLOAT_EQ(a->local_scale().x, 0.8f);
    EXPECT_FLOAT_EQ(a->local_scale().y, 0.8f);
    EXPECT_FLOAT_EQ(a->local_scale().z, 0);
  }
}

}  // namespace
