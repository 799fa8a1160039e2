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

}  // namespace
