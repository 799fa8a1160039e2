// The pulse switch-on and switch-off as a level class uses them, through a stand-in class with
// the same two methods and one remembered scale.
#include <gtest/gtest.h>

#include "frame/PulseContract.h"
#include "frame/ScaleBtnEffect.h"
#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

// Stands in for any level or tutorial class.
class PulseUser : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<PulseUser>&) {}
  void Scalebuttoneffect(stage::ObjectRef Givenobject) { pulse::switch_on(Givenobject, x, y); }
  void Scalebuttoneffectdestroy(stage::ObjectRef Givenobject) {
    pulse::switch_off(Givenobject, x, y);
  }

 private:
  float x = 0;
  float y = 0;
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

// One remembered scale per class instance: the last switch-on wins for every switch-off.
TEST_F(PulseTest, SwitchingOffSettlesAtTheScaleRememberedLast) {
  user->Scalebuttoneffect(a);
  user->Scalebuttoneffect(b);
  h.step(20);
  user->Scalebuttoneffectdestroy(a);
  h.step();
  EXPECT_EQ(effects(a), 0);
  EXPECT_EQ(effects(b), 1);
  h.seconds(1.1);
  EXPECT_FLOAT_EQ(a->local_scale().x, 0.8f);
  EXPECT_FLOAT_EQ(a->local_scale().y, 0.7f);
  EXPECT_FLOAT_EQ(a->local_scale().z, 1.0f);
  EXPECT_NE(b->local_scale().x, 0.8f);  // B pulses on
}

TEST_F(PulseTest, SwitchingOffBeforeAnySwitchOnScalesToZero) {
  a->set_local_scale({1, 1, 3});
  user->Scalebuttoneffectdestroy(a);
  h.seconds(1.1);
  EXPECT_FLOAT_EQ(a->local_scale().x, 0);
  EXPECT_FLOAT_EQ(a->local_scale().y, 0);
  EXPECT_FLOAT_EQ(a->local_scale().z, 3);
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
  // Settled and still, though it still carries an effect. Remembered: its scale at the second
  // switch-on, 5 frames into the first pulse.
  const float settled = a->local_scale().x;
  EXPECT_GT(settled, 1.0f);
  h.seconds(1);
  EXPECT_FLOAT_EQ(a->local_scale().x, settled);

  user->Scalebuttoneffectdestroy(a);
  h.step();
  EXPECT_EQ(effects(a), 0);
}

// Switched on again while still settling back: it remembers the scale of that moment.
TEST_F(PulseTest, SwitchingOnWhileSettlingRemembersTheScaleOfThatMoment) {
  user->Scalebuttoneffect(a);
  h.step(15);
  user->Scalebuttoneffectdestroy(a);
  h.step(3);
  const float midway = a->local_scale().x;
  ASSERT_GT(midway, 1.0f);
  user->Scalebuttoneffect(a);
  h.step(40);
  user->Scalebuttoneffectdestroy(a);
  h.seconds(1.1);
  EXPECT_FLOAT_EQ(a->local_scale().x, midway);
}

}  // namespace
