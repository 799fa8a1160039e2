// The beach order cycle on the real scene: orders drawn with their kind objects and flavours,
// patience by the served-order counter, the served-group hint, and `a` after a time-up.
#include <set>

#include "tests/stations/beach/beach_fixture.h"

using beach_test::BeachScene;
using stage::Object;

namespace {

// Reads an open order bubble: children from 1 on are ordered items, each with three kind objects,
// and under kind 2 the sprites of children 1 and 2 name the flavours.
class BeachOrders : public BeachScene {
 protected:
  // The kinds shown by ordered item g: indices of its active kind objects.
  std::vector<int> shown_kinds(Object* bubble, int g) const {
    std::vector<int> out;
    // Gathers every active kind where ordered() stops at the first, so an item showing two kinds
    // fails against a one-entry list.
    for (int k = 0; k < 3; ++k)
      if (bubble->child(g)->child(k)->active_self()) out.push_back(k);
    return out;
  }
  static bool flavour(const std::string& name) {
    return name == "001" || name == "002" || name == "003" || name == "004";
  }
};

TEST_F(BeachOrders, EachKindAndTwoItemOrdersShowTheDrawnKindObjectsAndFlavours) {
  struct Case {
    const char* name;
    int a, order, order1;
  };
  const Case cases[] = {
      {"one juice", 0, 0, -1},     {"one popcorn", 0, 1, -1},
      {"one ice cream", 0, 2, -1}, {"ice cream and popcorn", 1, 2, 1},
      {"two ice creams", 1, 2, 2}, {"juice and juice", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An order1 of -1 accepts whatever second kind was drawn, as a one-item order shows only the
    // first.
    start_with([&](int a, int o, int o1) {
      return a == c.a && o == c.order && (c.order1 < 0 || o1 == c.order1);
    });
    Object* b = bubble();
    ASSERT_TRUE(b->active_self());
    // Child 0 is no ordered item, so one item makes two children and two items make three.
    EXPECT_EQ(b->child_count(), c.a == 0 ? 2 : 3);
    EXPECT_EQ(shown_kinds(b, 1), std::vector<int>{c.order});
    if (c.a == 1) {
      EXPECT_EQ(shown_kinds(b, 2), std::vector<int>{c.order1});
    }
    for (int g = 1; g < b->child_count(); ++g) {
      int k = g == 1 ? c.order : c.order1;
      Object* kind = b->child(g)->child(k);
      if (k == 2) {
        EXPECT_TRUE(flavour(sprite(kind->child(1)))) << sprite(kind->child(1));
        EXPECT_TRUE(flavour(sprite(kind->child(2)))) << sprite(kind->child(2));
      }
    }
    // The juice and popcorn kind objects show the pictures of the items that serve them.
    EXPECT_EQ(sprite(b->child(1)->child(0)), sprite(h->find("Glass_with_juice")));
    // A literal, because a placed cup carries "cup" and gets "00" only when popped.
    EXPECT_EQ(sprite(b->child(1)->child(1)), "00");
    // The templates keep every kind object off.
    Object* templates = h->find("Order_Container");
    // Looked at while an order is open, so a kind switched on in the template instead of the
    // bubble shows up here.
    for (int t = 0; t < 2; ++t)
      for (int g = 1; g < templates->child(t)->child_count(); ++g)
        for (int k = 0; k < 3; ++k)
          EXPECT_FALSE(templates->child(t)->child(g)->child(k)->active_self());
  }
}

TEST_F(BeachOrders, FlavoursAreDrawnForEveryOrderedIceCreamAndVaryAcrossOrders) {
  std::set<std::string> seen;
  // Stops at the first seed that completes four names; a name outside the expected four would fail
  // the comparison below.
  for (uint64_t seed = 1; seed < 120 && seen.size() < 4; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    for (int g = 1; g < bubble()->child_count(); ++g)
      if (ordered(g) == bubble()->child(g)->child(2)) {
        seen.insert(sprite(ordered(g)->child(1)));
        seen.insert(sprite(ordered(g)->child(2)));
      }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"001", "002", "003", "004"}));
}

TEST_F(BeachOrders, PatienceFollowsTheServedOrderCounter) {
  struct Case {
    int counter;
    float min, max;
  };
  // Both runs use seed 3, so the counter alone moves the patience from about a minute to about
  // twenty seconds.
  for (const Case& c : {Case{6, 55, 60}, Case{7, 18, 22}}) {
    SCOPED_TRACE(c.counter);
    start(3, [&](stage::Prefs& p) {
      p.set("main_counter", c.counter);
      p.set("helper2", 1);
    });
    ASSERT_TRUE(until_order());
    EXPECT_GE(level->t, c.min);
    EXPECT_LE(level->t, c.max);
  }
}

// A counter of 7 keeps each wait near twenty seconds. Only the half-served case earns a coin,
// which also moves the counter from 7 to 8; the two lost orders leave it at 7.
TEST_F(BeachOrders, TimeUpJudgesSetsAToThreeAndEveryNewCustomerResetsTheHint) {
  struct Case {
    const char* name;
    int a;
    int served;  // items served before time is up
    const char* log;
    int coins;  // coin rewards left
  };
  const Case cases[] = {
      {"one item lost", 0, 0, nullptr, 0},
      {"two items, one served", 1, 1, "order2 half complete", 1},
      {"two items lost", 1, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_with([&](int a, int, int) { return a == c.a; },
               [](stage::Prefs& p) {
                 p.set("main_counter", 7);
                 p.set("helper2", 1);
               });
    GameManager::Instance().a = 2;  // as after a serve of the second item
    GameManager::Instance().b = 2;
    // Destroying an ordered item stands in for a serve, so no glass or cup has to be made.
    for (int i = 0; i < c.served; ++i) stage::destroy(bubble()->child(1 + i));
    h->seconds(level->t + 0.1);
    EXPECT_FALSE(level->helper);
    EXPECT_EQ(level->a, 3);
    if (c.log) {
      EXPECT_TRUE(h->logged(c.log));
    }
    EXPECT_EQ(h->find("Coin_Container")->child_count(), c.coins);
    EXPECT_EQ(h->prefs().get("main_counter"), 7 + c.coins);
    h->seconds(1.6);  // the next customer is called
    // Both were set to 2 above, so a 3 here was written for the new customer.
    EXPECT_EQ(GameManager::Instance().a, 3);
    EXPECT_EQ(GameManager::Instance().b, 3);
  }
}

TEST_F(BeachOrders, AServedOrderKeepsAAndTheSeventhRewardShowsOneInterstitial) {
  start_with([](int a, int, int) { return a == 1; },
             [](stage::Prefs& p) { p.set("main_counter", 6); });
  // Earlier calls may already be in the list, so only the difference is compared.
  int shown_before = static_cast<int>(ads->calls_of("show_interstitial").size());
  stage::destroy(bubble()->child(1));
  // Taken at index 2 because no step has run since the first destroy; after a step the remaining
  // item sits at index 1.
  stage::destroy(bubble()->child(2));
  h->step(2);
  EXPECT_FALSE(level->helper);
  EXPECT_EQ(level->a, 1);
  EXPECT_TRUE(h->logged("order2complete"));
  EXPECT_EQ(h->prefs().get("main_counter"), 7);
  EXPECT_EQ(h->prefs().get("helper2"), 1);
  EXPECT_EQ(static_cast<int>(ads->calls_of("show_interstitial").size()), shown_before + 1);
  // Three seconds on, the count must still stand at one more: later frames do not show it again.
  h->seconds(3);
  EXPECT_EQ(static_cast<int>(ads->calls_of("show_interstitial").size()), shown_before + 1);
}

}  // namespace
