// Serving the finished drinks by drag on the real scene: the matching ordered item only, one
// ordered item per drop, and what a release that is not a drop does.
#include "tests/stations/iceland/ice_fixture.h"

using ice_test::IceScene;
using ice_test::kLine1;
using ice_test::kLine2;
using ice_test::Line;
using stage::Object;
using stage::Vec3;

namespace {

class IceServing : public IceScene {
 protected:
  int matches() const { return sounds("match"); }
  int leaves() const { return sounds("leave"); }
  const Line& line_of(const std::string& sprite) const {
    return sprite == "coffee1" ? kLine1 : kLine2;
  }
  // Drags the drink onto the ordered item at this bubble index and lets go.
  void serve(const Line& l, int index) { drag_to(l.drink, bubble()->child(index)->position()); }
  int collect_newest_coin() {
    Object* holder = find("Coin_Container");
    EXPECT_GT(holder->child_count(), 0);
    if (holder->child_count() == 0) return -1;
    EXPECT_TRUE(h->tap(holder->child(holder->child_count() - 1)->position()));
    h->seconds(0.8);
    return h->prefs().get("Coins");
  }
};

TEST_F(IceServing, EachDrinkServesAMatchingOneItemOrderAndItsCoinIsCollected) {
  for (const char* drink : {"iceland/coffee1", "iceland/coffee2"}) {
    SCOPED_TRACE(drink);
    start_with_order(0, {drink});
    const Line& l = line_of(item::sprite_name(bubble()->child(1)));
    make_drink(l);
    ASSERT_TRUE(level->helper);  // still in time
    Vec3 rest = find(l.drink)->position();
    int m = matches(), lv = leaves();
    serve(l, 1);
    h->step();
    EXPECT_FALSE(level->helper);
    EXPECT_TRUE(h->logged("order1complete"));
    EXPECT_EQ(matches(), m + 1);
    EXPECT_EQ(leaves(), lv);  // the serve ended the hold: no release
    Object* d = find(l.drink);
    EXPECT_FALSE(renderer_on(l.drink));
    EXPECT_NEAR(d->position().x, rest.x, 1e-5);
    EXPECT_NEAR(d->position().y, rest.y, 1e-5);
    EXPECT_EQ(item::sorting_order(d), 14);
    EXPECT_FALSE(draggable(l.drink));
    EXPECT_EQ(d->get<stage::BoxCollider>(), nullptr);
    EXPECT_EQ(collect_newest_coin(), 10);
  }
}

TEST_F(IceServing, ATwoDrinkOrderIsServedByBothLinesForTheBigCoin) {
  start_with_order(1, {"iceland/coffee1", "iceland/coffee2"});
  make_drink(kLine2);
  make_drink(kLine1);
  serve(kLine2, 2);
  h->step();
  ASSERT_EQ(bubble()->child_count(), 2);  // the coffee1 item is left, now at index 1
  EXPECT_TRUE(level->helper);
  serve(kLine1, 1);
  h->step();
  EXPECT_FALSE(level->helper);
  EXPECT_TRUE(h->logged("order2complete"));
  EXPECT_EQ(item::sprite_name(find("Coin_Container")->child(0)), "15");
  EXPECT_EQ(collect_newest_coin(), 20);
}

TEST_F(IceServing, OneDropServesOneOfTwoAlikeOrderedItems) {
  start_with_order(1, {"iceland/coffee1", "iceland/coffee1"});
  // Both ordered items under one spot, so that one drop lies inside both.
  bubble()->child(2)->set_local_position(bubble()->child(1)->local_position());
  make_drink(kLine1);
  int m = matches();
  serve(kLine1, 1);
  h->step();
  EXPECT_EQ(bubble()->child_count(), 2);
  EXPECT_TRUE(level->helper);
  EXPECT_EQ(matches(), m + 1);
  make_drink(kLine1);
  serve(kLine1, 1);
  h->step();
  EXPECT_FALSE(level->helper);
  EXPECT_TRUE(h->logged("order2complete"));
}

TEST_F(IceServing, ADrinkOverTheOtherDrinkIsNotServedAndSnapsBackPulsing) {
  start_with_order(0, {"iceland/coffee2"});
  make_drink(kLine1);
  Vec3 rest = find(kLine1.drink)->position();
  int m = matches(), lv = leaves();
  drag_to(kLine1.drink, bubble()->child(1)->position(), false);
  EXPECT_EQ(item::sorting_order(find(kLine1.drink)), 20);
  EXPECT_EQ(pulses(kLine1.drink), 0);
  h->release();
  h->step();
  EXPECT_EQ(bubble()->child_count(), 2);
  EXPECT_EQ(matches(), m);
  EXPECT_EQ(leaves(), lv + 1);
  EXPECT_NEAR(find(kLine1.drink)->position().x, rest.x, 1e-5);
  EXPECT_EQ(item::sorting_order(find(kLine1.drink)), 14);
  EXPECT_EQ(pulses(kLine1.drink), 1);
  EXPECT_TRUE(draggable(kLine1.drink));
}

TEST_F(IceServing, ReleasedOffTheirTargetsTheJarsAndMilkPulseAgainTheGlassRestsStill) {
  struct Case {
    const char* item;
    int pulses_after;
    int order_after;
  };
  const Case cases[] = {{"Coffee_Jar", 1, 6}, {"Water_Glass", 0, 6}, {"Milk", 1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    SetUp();
    // Each item made draggable as its line offers it.
    press(kLine1.cup_button);
    press(kLine2.cup_button);
    if (std::string(c.item) != "Coffee_Jar") {
      pour(kLine1.jar, kLine1.jar_indicator);
      pour(kLine2.jar, kLine2.jar_indicator);
      h->seconds(1.8);
    }
    ASSERT_TRUE(draggable(c.item));
    Vec3 rest = find(c.item)->position();
    drag_to(c.item, {0, -2.8f, 0});  // over nothing
    h->step();
    EXPECT_NEAR(find(c.item)->position().x, rest.x, 1e-5);
    EXPECT_NEAR(find(c.item)->position().y, rest.y, 1e-5);
    EXPECT_TRUE(draggable(c.item));
    EXPECT_EQ(pulses(c.item), c.pulses_after);
    EXPECT_EQ(item::sorting_order(find(c.item)), c.order_after);
  }
  EXPECT_EQ(item::sorting_order(find("Water_Glass")->child(0)), 7);
  EXPECT_FALSE(h->find_path("Water_Glass_Indication")->active_self());
}

// Both lines worked at once for a two-coffee order, one line ahead of the other, so that the
// milk (which rests smaller) and the things of the other line pulse at the same time: when the
// order is served, every object of both lines is back at its scene scale.
TEST_F(IceServing, ATwoCoffeeOrderLeavesEveryLineObjectAtItsSceneScale) {
  using Step = std::function<void()>;
  const Step cups1 = [&] { press(kLine1.cup_button); };
  const Step cups2 = [&] { press(kLine2.cup_button); };
  const Step jar1 = [&] { pour(kLine1.jar, kLine1.jar_indicator); };
  const Step jar2 = [&] { pour(kLine2.jar, kLine2.jar_indicator); };
  const Step water = [&] { pour(kLine1.second, kLine1.second_indicator); };
  const Step milk = [&] { pour(kLine2.second, kLine2.second_indicator); };
  const Step machine1 = [&] { press(kLine1.machine_button); };
  const Step machine2 = [&] { press(kLine2.machine_button); };
  const Step lever1 = [&] { press(kLine1.lever); };
  const Step lever2 = [&] { press(kLine2.lever); };
  const Step pause = [&] { h->seconds(1.8); };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"line 1 ahead",
       {cups1, jar1, pause, water, pause, cups2, jar2, pause, machine1, milk, pause, lever1,
        machine2, pause, lever2}},
      {"line 2 ahead",
       {cups2, jar2, pause, cups1, milk, jar1, pause, water, machine2, pause, lever2, machine1,
        pause, lever1}},
  };
  const char* names[] = {kLine1.jar,   kLine1.second, kLine1.machine_button, kLine1.lever,
                         kLine1.drink, kLine2.jar,    kLine2.second,         kLine2.machine_button,
                         kLine2.lever, kLine2.drink};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_with_order(1, {"iceland/coffee1", "iceland/coffee2"});
    std::vector<Vec3> scene_scales;
    for (const char* n : names) scene_scales.push_back(find(n)->local_scale());
    ASSERT_NEAR(find(kLine2.second)->local_scale().x, 0.7f, 1e-6);  // the milk rests smaller

    for (const Step& s : c.steps) s();
    h->seconds(1.6);
    ASSERT_TRUE(renderer_on(kLine1.drink));
    ASSERT_TRUE(renderer_on(kLine2.drink));
    serve(kLine2, 2);
    h->step();
    serve(kLine1, 1);
    h->step();
    ASSERT_TRUE(h->logged("order2complete"));
    h->seconds(1.1);  // every pulse is off and every way back is over

    // The sizes a child sees (the pour steps set a flat scale, with z 0).
    for (size_t i = 0; i < std::size(names); ++i) {
      const Vec3 s = find(names[i])->local_scale();
      EXPECT_NEAR(s.x, scene_scales[i].x, 1e-4) << names[i];
      EXPECT_NEAR(s.y, scene_scales[i].y, 1e-4) << names[i];
    }
  }
}

}  // namespace
