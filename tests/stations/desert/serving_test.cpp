// The desert played by pointer on scene 6: juice glasses, bottles and ice creams served onto
// one- and two-item orders, the spoon and the dust bin, coins collected.
#include <ostream>

#include "tests/stations/desert/desert_fixture.h"

using desert_test::DesertScene;
using desert_test::kBottleKind;
using desert_test::kIceKind;
using desert_test::kJuiceKind;
using stage::Object;
using stage::ObjectRef;
using stage::Vec3;

namespace {

// The entries pair up by index with kBottleSlots below: look i is the one the holder at i hands
// out. Reordering one list alone would make the tests drag the wrong bottle.
constexpr const char* kLooks[] = {"desert/bottle_orange", "desert/bottle_grape",
                                  "desert/bottle_apple", "desert/bottle_berry"};
constexpr const char* kBottleSlots[] = {"Juice1_Container", "Juice2_Container", "Juice3_Container",
                                        "Juice4_Container"};

// Adds the drop point to the shared fixture. The tests open an order, make or pick an item, drop
// it on the bubble, then step the scene so that the drop takes effect before they check.
class DesertServing : public DesertScene {
 protected:
  // g counts the ordered items from 1, because child 0 of the bubble is the timer. The position is
  // read at each call, so it follows an item that moves up after a serve.
  Vec3 at_item(int g, int kind) const { return kind_object(g, kind)->position(); }
};

TEST_F(DesertServing, AJuiceGlassServesAJuiceOrderAndGivesTheBowlBack) {
  start_with_order(0, kJuiceKind);
  // Held as an ObjectRef because the serve destroys the glass: the reference then tests false,
  // where a plain pointer would dangle.
  ObjectRef glass = make_juice();
  ASSERT_TRUE(glass);
  EXPECT_FALSE(draggable(h->find("Mango_Bowl")));
  // Counted just before the drop, so the checks below measure only what the drop adds.
  const int matches = sounds("match"), leaves = sounds("leave");
  drag_item(glass.get(), at_item(1, kJuiceKind));
  h->step();
  EXPECT_FALSE(glass);
  // helper stays true while an order is open and turns false once its last item is served.
  EXPECT_FALSE(level->helper);
  EXPECT_TRUE(h->logged("order1complete"));
  EXPECT_EQ(sounds("match"), matches + 1);
  EXPECT_EQ(sounds("leave"), leaves);  // the serve ended the hold
  EXPECT_TRUE(draggable(h->find("Mango_Bowl")));
  // Giving the bowl back must leave exactly one drag component; a second would show that they pile
  // up with each glass.
  EXPECT_EQ(h->find("Mango_Bowl")->get_all<Level3Drag>().size(), 1u);
  EXPECT_EQ(collect_coin(), 10);
}

TEST_F(DesertServing, OnlyTheBottleOfTheOrderedLookIsServed) {
  // With want = 2 the order asks for the apple look: bottles 0, 1 and 3 are refused and stay, then
  // the one from Juice3_Container is served.
  for (int want = 0; want < 4; ++want) {
    start_with_order(0, kBottleKind);
    bottle_look(1, kLooks[want]);
    for (int b = 0; b < 4; ++b) {
      if (b == want) continue;
      Object* bottle = holder_item(kBottleSlots[b]);
      Vec3 rest = bottle->position();
      drag_item(bottle, at_item(1, kBottleKind));
      h->step();
      EXPECT_TRUE(level->helper) << "bottle " << b << " for look " << want;
      EXPECT_NEAR(bottle->position().x, rest.x, 1e-5);  // snapped back
      // A refused bottle also returns to its slot's own sorting order: 5 for the first two slots,
      // 6 for the last two.
      EXPECT_EQ(order(bottle), b < 2 ? 5 : 6);
    }
    ObjectRef right = holder_item(kBottleSlots[want]);
    drag_item(right.get(), at_item(1, kBottleKind));
    h->step();
    EXPECT_FALSE(right) << want;
    EXPECT_FALSE(level->helper) << want;
    // The holder refills one frame after it empties, so this extra step is needed before looking
    // for the new bottle.
    h->step();
    ASSERT_NE(holder_item(kBottleSlots[want]), nullptr);  // a fresh bottle of that look
    EXPECT_TRUE(draggable(holder_item(kBottleSlots[want])));
  }
}

TEST_F(DesertServing, AnIceCreamMatchesOnlyWithItsFlavoursInTheirSlots) {
  start_with_order(0, kIceKind);
  // The order wants 002 in the first slot and 004 in the second. The glass made next has the same
  // flavours swapped, so only the slot comparison can refuse it.
  scoop_looks(1, "beach/002", "beach/004");
  ObjectRef wrong = make_ice_cream(4, 2);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(sprite(wrong->child(1)), "004");
  EXPECT_EQ(sprite(wrong->child(2)), "002");
  EXPECT_TRUE(draggable(wrong.get()));
  drag_item(wrong.get(), at_item(1, kIceKind));
  h->step();
  EXPECT_TRUE(level->helper);
  ASSERT_TRUE(wrong);
  EXPECT_EQ(order(wrong.get()), 5);
  EXPECT_TRUE(pulsing(wrong.get()));
  // Thrown away, a new empty glass grows in its place.
  drag_item(wrong.get(), area("Dust_Bin_Rect"));
  h->step(2);
  EXPECT_FALSE(wrong);
  ObjectRef right = make_ice_cream(2, 4);
  ASSERT_TRUE(right);
  drag_item(right.get(), at_item(1, kIceKind));
  h->step();
  EXPECT_FALSE(right);
  EXPECT_FALSE(level->helper);
  EXPECT_EQ(collect_coin(), 10);
}

TEST_F(DesertServing, TheSpoonScoopsOnceFillsSlotByslotAndEmptiesAtTheBin) {
  h->step();
  Object* spoon = h->find("Spoon");
  // Joins the tags of the visible scoops, so one string tells both which scoop is carried and that
  // there is just one: two would give a longer string, none an empty one.
  auto carried = [&] {
    std::string out;
    for (int i = 0; i < 4; ++i)
      if (shown(spoon->child(i))) out += spoon->child(i)->tag();
    return out;
  };
  Vec3 rest = spoon->position();
  ASSERT_TRUE(h->press(rest));
  // The pointer stays down through all these moves. Scooping and emptying happen as the spoon
  // enters an area, not on release.
  ASSERT_TRUE(h->move(area("Ice2_Rect")));
  EXPECT_EQ(carried(), "002");
  EXPECT_TRUE(shown(h->find("Ice_Bowl2")->child(0)));
  ASSERT_TRUE(h->move(area("Ice3_Rect")));  // a scoop is carried: no second one
  EXPECT_EQ(carried(), "002");
  EXPECT_FALSE(shown(h->find("Ice_Bowl3")->child(0)));
  h->seconds(0.55);
  EXPECT_FALSE(shown(h->find("Ice_Bowl2")->child(0)));
  ASSERT_TRUE(h->move(area("Dust_Bin_Rect")));
  EXPECT_EQ(carried(), "");
  h->release();
  EXPECT_NEAR(spoon->position().x, rest.x, 1e-5);
  EXPECT_EQ(order(spoon), 15);

  Object* glass = make_ice_cream(1, 3);
  ASSERT_NE(glass, nullptr);
  // A full glass takes no third scoop: it stays on the spoon.
  ASSERT_TRUE(h->press(spoon->position()));
  // With both slots filled, passing over the glass must leave 004 on the spoon and 001 and 003 in
  // the glass, even after the release.
  ASSERT_TRUE(h->move(area("Ice4_Rect")));
  ASSERT_TRUE(h->move(area("Glass1_Rect")));
  h->release();
  EXPECT_EQ(carried(), "004");
  EXPECT_EQ(sprite(glass->child(1)), "001");
  EXPECT_EQ(sprite(glass->child(2)), "003");
}

// Two-item orders, each item served by its own kind, in both orders.
struct TwoItems {
  int first, second;  // item kinds
  bool second_first;  // serve the second ordered item first
};

std::string two_items_text(const TwoItems& t) {
  // Indexed by item kind, so the order of the names must follow the values of the kind constants.
  static const char* const names[] = {"Juice", "Bottle", "IceCream"};
  return std::string(names[t.first]) + "Then" + names[t.second] +
         (t.second_first ? "SecondServedFirst" : "InOrder");
}

// GoogleTest needs names that are unique and made of letters and digits only, so the parts are
// joined without separators, as in JuiceThenIceCreamInOrder.
std::string two_items_name(const ::testing::TestParamInfo<TwoItems>& info) {
  return two_items_text(info.param);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TwoItems. Without it a failure would print the parameter as raw bytes.
void PrintTo(const TwoItems& t, std::ostream* os) {
  *os << two_items_text(t);
}

class TwoItemOrders : public DesertServing, public ::testing::WithParamInterface<TwoItems> {};

TEST_P(TwoItemOrders, BothItemsServedInEitherOrderGiveTheBigCoin) {
  const TwoItems c = GetParam();
  start_with_order(1, c.first, c.second);
  // Entry 0 is padding, so that item numbers 1 and 2 index the array directly.
  const int kinds[3] = {0, c.first, c.second};
  // Looks and flavours are fixed per item and differ between the two, so a bottle or ice cream
  // fits only its own item. The make lambda below must use the same ones.
  if (c.first == kBottleKind) bottle_look(1, kLooks[0]);
  if (c.second == kBottleKind) bottle_look(2, kLooks[1]);
  if (c.first == kIceKind) scoop_looks(1, "beach/001", "beach/002");
  if (c.second == kIceKind) scoop_looks(2, "beach/003", "beach/004");
  auto make = [&](int g) -> Object* {
    const int kind = kinds[g];
    if (kind == kJuiceKind) return make_juice();
    if (kind == kBottleKind) return holder_item(kBottleSlots[g == 1 ? 0 : 1]);
    return g == 1 ? make_ice_cream(1, 2) : make_ice_cream(3, 4);
  };
  const int order_of_serves[2] = {c.second_first ? 2 : 1, c.second_first ? 1 : 2};
  for (int step = 0; step < 2; ++step) {
    const int g = order_of_serves[step];
    // The item's index in the bubble: the second moves up once the first is served.
    const int index = (g == 2 && step == 1) ? 1 : g;
    // Made only when its turn comes: two ice creams share one glass slot, so the first has to be
    // served before the second can be built.
    ObjectRef held = make(g);
    ASSERT_TRUE(held) << "item " << g;
    const int before = bubble()->child_count();
    drag_item(held.get(), at_item(index, kinds[g]));
    h->step();
    EXPECT_FALSE(held) << "item " << g;
    // Checked after the first serve only, as the second ends the order. The bubble then drops from
    // three children, the timer and two items, to two.
    if (step == 0) {
      EXPECT_EQ(bubble()->child_count(), before - 1);
      // The hint tells a later ice-cream glass that the second item went first.
      EXPECT_EQ(GameManager::Instance().a, g == 2 ? 2 : 3);
      EXPECT_EQ(GameManager::Instance().b, GameManager::Instance().a);
    }
  }
  h->step();
  EXPECT_FALSE(level->helper);
  EXPECT_TRUE(h->logged("order2complete"));
  EXPECT_EQ(collect_coin(), 20);
}

// Two juices are not among the cases: either glass fits either item, so which one was served
// cannot be told apart. The next test covers that pair.
INSTANTIATE_TEST_SUITE_P(
    Desert, TwoItemOrders,
    ::testing::Values(TwoItems{kJuiceKind, kIceKind, false}, TwoItems{kJuiceKind, kIceKind, true},
                      TwoItems{kIceKind, kBottleKind, false}, TwoItems{kIceKind, kBottleKind, true},
                      TwoItems{kIceKind, kIceKind, false}, TwoItems{kIceKind, kIceKind, true},
                      TwoItems{kBottleKind, kJuiceKind, true}),
    two_items_name);

TEST_F(DesertServing, OneDropServesOneOfTwoEqualItemsAndRunsItsEffectsOnce) {
  start_with_order(1, kJuiceKind, kJuiceKind);
  ObjectRef glass = make_juice();
  ASSERT_TRUE(glass);
  const int matches = sounds("match");
  // Both items accept this glass, so the drop could match twice. The single match sound, the one
  // item left and the bowl's single drag component show that it counted once.
  drag_item(glass.get(), at_item(1, kJuiceKind));
  h->step();
  EXPECT_EQ(bubble()->child_count(), 2);  // one item left
  EXPECT_TRUE(level->helper);
  EXPECT_EQ(sounds("match"), matches + 1);
  EXPECT_EQ(h->find("Mango_Bowl")->get_all<Level3Drag>().size(), 1u);
  // The second glass serves the item left, now first in the bubble.
  ObjectRef second = make_juice();
  ASSERT_TRUE(second);
  drag_item(second.get(), at_item(1, kJuiceKind));
  h->step(2);
  EXPECT_FALSE(level->helper);
  EXPECT_EQ(collect_coin(), 20);
}

TEST_F(DesertServing, NothingIsServedBetweenOrdersOrAfterTimeUp) {
  start_with_order(0, kBottleKind);
  bottle_look(1, kLooks[0]);
  // Read while the order is still open, so the late drop lands exactly where the item was.
  Vec3 target = at_item(1, kBottleKind);
  // Child 0 is the timer, and full scale means its time is up. The next step closes the order,
  // which the check of level->a confirms before the drop.
  bubble()->child(0)->set_local_scale({1, 1, 1});
  h->step();
  ASSERT_EQ(level->a, 3);
  Object* bottle = holder_item(kBottleSlots[0]);
  drag_item(bottle, target);
  h->step();
  EXPECT_NE(holder_item(kBottleSlots[0]), nullptr);
  EXPECT_TRUE(draggable(bottle));  // snapped back, still there
  EXPECT_EQ(h->prefs().get("main_counter3"), 0);
}

TEST_F(DesertServing, CoinsAddUpAndTheFirstRewardShowsTheInterstitial) {
  // The -1 stands for no second item. The purse starts at 35, so a one-item coin of 10 must bring
  // it to 45.
  start_with_order(0, kBottleKind, -1, [](stage::Prefs& p) { p.set("Coins", 35); });
  bottle_look(1, kLooks[2]);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 0u);
  drag_item(holder_item(kBottleSlots[2]), at_item(1, kBottleKind));
  h->step();
  // Checked before the coin is collected: the serve itself brings up the interstitial.
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 1u);
  EXPECT_EQ(collect_coin(), 45);
  EXPECT_EQ(h->find("Points_Text")->get<stage::TextMesh>()->get_text(), "45");
}

}  // namespace
