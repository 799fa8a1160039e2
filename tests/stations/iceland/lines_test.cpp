// The two drink lines on the real scene, worked by presses and drags: each step offers exactly
// the next thing, at its time, and a line run again while its drink waits leaves one drink.
#include "tests/stations/iceland/ice_fixture.h"

using ice_test::IceScene;
using ice_test::Line;
using stage::Object;
using stage::Vec3;

namespace {

struct LineCase {
  const Line& names;
  Vec3 jar_spot, second_spot;
  float jar_tilt, second_tilt;
  Vec3 jar_rest, second_rest;
  float second_ready;  // seconds from the second item's drop to the machine button
  float second_scale;
  int second_order;
  float drink_after;  // seconds from the lever's message to the finished drink
  bool fill_opaque;
};

const LineCase kLines[] = {
    {ice_test::kLine1,
     {2.81f, 1.57f, 0},
     {2.88f, 1.73f, 0},
     116.744f,
     105.874f,
     {2.81f, -2.3f, 0},
     {3.78f, -2.29f, 0},
     1.7f,
     1,
     6,
     1.2f,
     true},
    {ice_test::kLine2,
     {-2.55f, 1.46f, 0},
     {-1.05f, 1.62f, 0},
     -107.94f,
     106.236f,
     {-2.55f, -2.45f, 0},
     {-3.82f, -2.26f, 0},
     1.5f,
     0.7f,
     15,
     1.0f,
     false},
};

float alpha(Object* o) {
  return o->get<stage::SpriteRenderer>()->color.a;
}

void expect_near(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

class Lines : public IceScene {
 protected:
  // Picks the item and drags it onto the indicator, holding on: the drop comes on entry.
  void drop_on(const char* item, const char* indicator) {
    ASSERT_TRUE(h->drag(find(item)->position(), spot(indicator), 8, false)) << item;
  }
  bool indicator_shown(const char* path) {
    Object* o = h->find_path(path);
    return o->active_self() && o->get<stage::SpriteRenderer>()->enabled();
  }
};

TEST_F(Lines, EachLineRunsFromItsCupButtonToItsFinishedDrink) {
  for (const LineCase& c : kLines) {
    const Line& l = c.names;
    SCOPED_TRACE(l.cup);
    SetUp();
    Object* cup = find(l.cup);
    EXPECT_LT(alpha(cup), 1);
    EXPECT_FALSE(draggable(l.jar));
    EXPECT_FALSE(button_on(l.machine_button));
    EXPECT_FALSE(button_on(l.lever));
    EXPECT_FALSE(renderer_on(l.drink));

    press(l.cup_button);
    for (Object* o : {cup, cup->child(0), cup->child(1)}) EXPECT_EQ(alpha(o), 1);
    EXPECT_TRUE(draggable(l.jar));
    EXPECT_EQ(pulses(l.jar), 1);
    press(l.cup_button);  // the cup is shown: nothing more
    EXPECT_EQ(pulses(l.jar), 1);

    // The jar: its indicator shows while it is held, the drop is on entry.
    ASSERT_TRUE(h->press(find(l.jar)->position()));
    EXPECT_TRUE(indicator_shown(l.jar_indicator));
    EXPECT_EQ(pulses(l.jar), 0);
    h->release();
    EXPECT_FALSE(indicator_shown(l.jar_indicator));
    EXPECT_EQ(pulses(l.jar), 1);  // let go off its target: it pulses again
    drop_on(l.jar, l.jar_indicator);
    h->step();
    EXPECT_FALSE(draggable(l.jar));
    EXPECT_EQ(find(l.jar)->get<stage::BoxCollider>(), nullptr);
    EXPECT_FALSE(indicator_shown(l.jar_indicator));
    h->release();
    h->seconds(0.98);
    expect_near(find(l.jar)->position(), c.jar_spot, "jar at its pour spot");
    EXPECT_NEAR(find(l.jar)->euler().z, c.jar_tilt, 1e-2);
    h->seconds(0.6);
    EXPECT_FALSE(draggable(l.second));  // 1.6 s after the drop
    h->seconds(0.15);
    EXPECT_TRUE(draggable(l.second));
    EXPECT_EQ(pulses(l.second), 1);
    EXPECT_EQ(item::sorting_order(find(l.jar)), 6);
    press(l.cup_button);  // still nothing while the line runs
    EXPECT_FALSE(draggable(l.jar));
    h->seconds(1);
    expect_near(find(l.jar)->position(), c.jar_rest, "jar back at rest");
    EXPECT_NEAR(find(l.jar)->euler().z, 0, 1e-2);

    // The water glass or the milk.
    drop_on(l.second, l.second_indicator);
    h->step();
    h->release();
    EXPECT_FALSE(draggable(l.second));
    h->seconds(0.98);
    expect_near(find(l.second)->position(), c.second_spot, "second item at its pour spot");
    EXPECT_NEAR(find(l.second)->euler().z, c.second_tilt, 1e-2);
    h->seconds(c.second_ready - 0.98 - 0.1);
    EXPECT_FALSE(button_on(l.machine_button));
    h->seconds(0.12);
    EXPECT_TRUE(button_on(l.machine_button));
    EXPECT_EQ(pulses(l.machine_button), 1);
    h->seconds(1);
    expect_near(find(l.second)->position(), c.second_rest, "second item back at rest");
    EXPECT_NEAR(find(l.second)->local_scale().x, c.second_scale, 1e-5);
    EXPECT_EQ(item::sorting_order(find(l.second)), c.second_order);

    // The machine button turns and starts the machine; the lever pours.
    EXPECT_FALSE(playing(l.machine_sound));
    press(l.machine_button);
    EXPECT_FALSE(button_on(l.machine_button));
    EXPECT_EQ(pulses(l.machine_button), 0);
    EXPECT_TRUE(button_on(l.lever));
    EXPECT_EQ(pulses(l.lever), 1);
    h->seconds(3);
    EXPECT_NEAR(find(l.machine_button)->euler().z, -60, 1e-2);
    EXPECT_TRUE(playing(l.machine_sound));  // until the lever has poured

    press(l.lever);  // its message comes about 0.05 s after the finger goes down
    EXPECT_FALSE(button_on(l.lever));
    h->seconds(c.drink_after - 0.14);
    EXPECT_FALSE(renderer_on(l.drink));
    h->seconds(0.2);
    EXPECT_TRUE(renderer_on(l.drink));
    EXPECT_TRUE(draggable(l.drink));
    EXPECT_EQ(pulses(l.drink), 1);
    EXPECT_FALSE(playing(l.machine_sound));
    EXPECT_LT(alpha(cup), 1);
    EXPECT_LT(alpha(cup->child(1)), 1);
    EXPECT_EQ(alpha(cup->child(0)) == 1, c.fill_opaque);
    h->seconds(1.1);
    EXPECT_NEAR(cup->child(0)->local_scale().y, 0, 1e-4);
    EXPECT_NEAR(find(l.machine_button)->euler().z, 0, 1e-2);
    EXPECT_NEAR(find(l.lever)->euler().z, 0, 1e-2);
  }
}

TEST_F(Lines, BothLinesRunAtOnce) {
  using ice_test::kLine1;
  using ice_test::kLine2;
  press(kLine1.cup_button);
  press(kLine2.cup_button);
  pour(kLine2.jar, kLine2.jar_indicator);
  pour(kLine1.jar, kLine1.jar_indicator);
  h->seconds(1.8);
  EXPECT_TRUE(draggable(kLine1.second));
  EXPECT_TRUE(draggable(kLine2.second));
  pour(kLine1.second, kLine1.second_indicator);
  pour(kLine2.second, kLine2.second_indicator);
  h->seconds(1.8);
  press(kLine2.machine_button);
  press(kLine1.machine_button);
  press(kLine1.lever);
  press(kLine2.lever);
  h->seconds(1.4);
  for (const Line* l : {&kLine1, &kLine2}) {
    EXPECT_TRUE(renderer_on(l->drink)) << l->drink;
    EXPECT_TRUE(draggable(l->drink)) << l->drink;
    EXPECT_EQ(pulses(l->drink), 1) << l->drink;
    EXPECT_EQ(item::sprite_name(find(l->drink)),
              std::string(l->drink_sprite).substr(std::string("iceland/").size()));
  }
}

TEST_F(Lines, ALineRunAgainWhileItsDrinkWaitsLeavesOneDrinkWithOnePulseAndOneDrag) {
  for (const Line* l : {&ice_test::kLine1, &ice_test::kLine2}) {
    SCOPED_TRACE(l->drink);
    SetUp();
    make_drink(*l);
    ASSERT_TRUE(renderer_on(l->drink));
    make_drink(*l);  // the cup button starts a new run while the drink waits
    EXPECT_TRUE(renderer_on(l->drink));
    EXPECT_EQ(pulses(l->drink), 1);
    EXPECT_EQ(drags(l->drink), 1);
  }
}

TEST_F(Lines, APressedMachineWithoutItsLeverKeepsRunning) {
  const Line& l = ice_test::kLine1;
  press(l.cup_button);
  pour(l.jar, l.jar_indicator);
  h->seconds(1.8);
  pour(l.second, l.second_indicator);
  h->seconds(1.8);
  press(l.machine_button);
  press(l.machine_button);  // disabled: ignored
  h->seconds(8);
  EXPECT_TRUE(playing(l.machine_sound));
  EXPECT_TRUE(button_on(l.lever));
  EXPECT_EQ(sounds("iceland_machine"), 1);
}

TEST_F(Lines, AMachineButtonTurnsBackOverOneAndAHalfSecondsOnceItsLeverIsPressed) {
  for (const Line* l : {&ice_test::kLine1, &ice_test::kLine2}) {
    SCOPED_TRACE(l->machine_button);
    SetUp();
    fill_cup(*l);
    press(l->machine_button);
    h->seconds(1.5);
    Object* button = find(l->machine_button);
    ASSERT_NEAR(button->euler().z, -60, 1e-2);
    ASSERT_TRUE(h->press(l->lever));
    // Ease-out exponential over 1.5 s: a fifth of the way through, three quarters back.
    const float z = value_after_start([&] { return button->euler().z; }, -60, 0.3);
    h->release();
    EXPECT_NEAR(z, -15, 2.5);
    h->seconds(1.3);
    EXPECT_NEAR(button->euler().z, 0, 0.1);
  }
}

}  // namespace
