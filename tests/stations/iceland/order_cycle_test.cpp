// The ice-land order cycle on the real scene: what is ordered, patience, judging, faces, the
// one-time advert.
#include <set>

#include "tests/stations/iceland/ice_fixture.h"

using ice_test::IceScene;
using stage::Object;

namespace {

std::string sprite_of(const Object* o) {
  return item::sprite_name(o);
}

// Checks over thirty seeds that an order holds one or two items and that each item is one of the
// two coffees.
TEST_F(IceScene, OrdersAreOfTheTwoCoffeesInOneAndTwoItemBubbles) {
  std::set<std::string> one, first, second;
  std::set<int> sizes;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    sizes.insert(level->a);
    Object* b = bubble();
    // Child 0 of the bubble is not an ordered item, so a one-item order (a is 0) has 2 children
    // and a two-item order has 3.
    ASSERT_EQ(b->child_count(), level->a == 0 ? 2 : 3);
    Object* templates = find("Order_Container");
    // Both templates are read on every seed, whichever size was ordered, so each of the three item
    // places gathers up to thirty samples.
    one.insert(sprite_of(templates->child(0)->child(1)));
    first.insert(sprite_of(templates->child(1)->child(1)));
    second.insert(sprite_of(templates->child(1)->child(2)));
    for (int i = 1; i < b->child_count(); ++i)
      EXPECT_TRUE(sprite_of(b->child(i)) == "coffee1" || sprite_of(b->child(i)) == "coffee2");
  }
  const std::set<std::string> both{"coffee1", "coffee2"};
  // Set equality works both ways: an unexpected value fails, and so does a value that never came
  // up in the thirty seeds.
  EXPECT_EQ(sizes, (std::set<int>{0, 1}));
  EXPECT_EQ(one, both);
  EXPECT_EQ(first, both);
  EXPECT_EQ(second, both);
}

TEST_F(IceScene, TheCustomerStopsInTheStandRangeWithItsBubbleAtItsOffset) {
  // One row of x and y per character, looked up with character - 1: character 3 uses {-1.59, 0.4}.
  const float bubble_at[6][2] = {{-1, 1.8f},     {-1.59f, 0.8f}, {-1.59f, 0.4f},
                                 {-1.59f, 0.8f}, {-1.02f, 1},    {-0.95f, 0.5f}};
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    seen.insert(level->character);
    EXPECT_GE(customer()->position().x, -0.74f);
    EXPECT_LE(customer()->position().x, 0.73f);
    stage::Vec3 at = bubble()->local_position();
    EXPECT_NEAR(at.x, bubble_at[level->character - 1][0], 1e-5) << level->character;
    EXPECT_NEAR(at.y, bubble_at[level->character - 1][1], 1e-5) << level->character;
  }
  // Without all six characters among the forty seeds, some rows of the table would go unchecked.
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(IceScene, PatienceIsLongUpToFourServedOrdersAndShortAfter) {
  // 4 and 5 lie on either side of the switch from long to short patience; 0 and 20 stand for the
  // values further out.
  for (int counter : {0, 4, 5, 20}) {
    start(3, [counter](stage::Prefs& p) { p.set("main_counter5", counter); });
    ASSERT_TRUE(until_order());
    float lo = counter <= 4 ? 55.0f : 25.0f, hi = counter <= 4 ? 60.0f : 32.0f;
    EXPECT_GE(level->t, lo) << counter;
    EXPECT_LE(level->t, hi) << counter;
  }
}

struct Outcome {
  int size;         // 0 one item, 1 two items
  int served;       // ordered items served before the time is up
  bool in_time;     // served while the timer runs
  const char* log;  // nullptr: nothing logged (a loss)
  const char* coin;
  int coins_added;
};

TEST_F(IceScene, EachOutcomeLeavesItsCoinAndCountsOnlyRewards) {
  // One item served out of two still earns the small coin: sprite 14, worth 10, as for a complete
  // one-item order.
  const Outcome cases[] = {
      {0, 1, true, "order1complete", "14", 10},
      {1, 2, true, "order2complete", "15", 20},
      {1, 1, false, "order2 half complete", "14", 10},
      {1, 0, false, nullptr, nullptr, 0},
      {0, 0, false, nullptr, nullptr, 0},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.served));
    start_with_order(c.size);
    // No frame runs between these calls, so the indexes 1 and 2 count on the bubble keeping its
    // children until the next step.
    for (int i = 0; i < c.served; ++i) stage::destroy(bubble()->child(1 + i));
    int frames = 0;
    // The cap of 65 * 60 = 3900 frames is 65 seconds, beyond the longest patience of 60, so a
    // timer that never ends fails below instead of hanging.
    for (; frames < 65 * 60 && level->helper; ++frames) h->step();
    EXPECT_FALSE(level->helper);
    if (c.in_time)
      EXPECT_LE(frames, 2);
    else
      EXPECT_GE(frames, 55 * 60);  // the long patience ran out
    h->step();
    // Every line is checked in each case, so a wrong extra message fails too; a loss expects none
    // of the three.
    for (const char* line : {"order1complete", "order2complete", "order2 half complete"})
      EXPECT_EQ(h->logged(line), c.log && std::string(c.log) == line) << line;
    Object* holder = find("Coin_Container");
    ASSERT_EQ(holder->child_count(), c.coin ? 1 : 0);
    EXPECT_EQ(h->prefs().get("main_counter5"), c.coin ? 1 : 0);
    if (!c.coin) continue;
    EXPECT_EQ(sprite_of(holder->child(0)), c.coin);
    ASSERT_TRUE(h->tap(holder->child(0)->position()));
    // The coin reaches the counter first, and the stored total is read only 0.3 s later.
    h->seconds(0.55);
    stage::Vec3 at = holder->child(0)->position();
    EXPECT_NEAR(at.x, 2.33f, 1e-3);  // flown to the coin counter
    EXPECT_NEAR(at.y, 2.84f, 1e-3);
    h->seconds(0.3);
    EXPECT_EQ(h->prefs().get("Coins"), c.coins_added);
    EXPECT_EQ(find("Points_Text")->get<stage::TextMesh>()->get_text(),
              std::to_string(c.coins_added));
  }
}

TEST_F(IceScene, TheSeventhRewardShowsTheOneInterstitial) {
  start(1, [](stage::Prefs& p) { p.set("main_counter5", 6); });
  ASSERT_TRUE(until_order());
  // Only the difference from this count matters, so adverts already requested while the scene
  // started do not disturb the check.
  size_t shown = ads->calls_of("show_interstitial").size();
  stage::destroy(bubble()->child(1));
  if (level->a == 1) stage::destroy(bubble()->child(2));
  h->step(2);
  EXPECT_EQ(h->prefs().get("main_counter5"), 7);
  // The stored helper5 is 1 from here on, and the eighth reward below must add no further advert
  // call.
  EXPECT_EQ(h->prefs().get("helper5"), 1);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), shown + 1);
  ASSERT_TRUE(until_order(3));
  stage::destroy(bubble()->child(1));
  if (level->a == 1) stage::destroy(bubble()->child(2));
  h->step(2);
  EXPECT_EQ(h->prefs().get("main_counter5"), 8);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), shown + 1);
}

TEST_F(IceScene, CustomersOneToFourReactAndFiveAndSixKeepTheirFaces) {
  // The path holds child indexes from the character down to the object whose sprite is its face:
  // {0, 0} is a grandchild, {0} a direct child.
  struct Face {
    int customer;
    std::vector<int> path;
    const char* during_loss;
    const char* after;
  };
  const Face faces[] = {
      {1, {0, 0}, "4", "1"}, {2, {0, 0}, "04", "04"}, {3, {0}, "1", "3"},
      {4, {0}, "01", "03"},  {5, {0}, "2", "2"},      {6, {0}, "3", "3"},
  };
  for (const Face& f : faces) {
    start(2);
    h->step();
    // Overwriting the character picks whose face is tested, with no need for a seed that brings
    // each one.
    level->character = f.customer;
    Object* o = find("Character" + std::to_string(f.customer));
    for (int i : f.path) o = o->child(i);
    stage::send(find("Level5"), "character_anim_loss");
    EXPECT_EQ(sprite_of(o), f.during_loss) << f.customer;
    h->seconds(1.02);
    EXPECT_EQ(sprite_of(o), f.after) << f.customer;
  }
}

}  // namespace
