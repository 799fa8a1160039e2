// The pizza station's order cycle on scene 7: what the orders show, patience, coins and the
// one-time advert.
#include <cstdlib>
#include <set>

#include "tests/stations/pizza/pizza_fixture.h"

using pizza_test::PizzaScene;

namespace {

class PizzaOrders : public PizzaScene {};

TEST_F(PizzaOrders, OrdersShowOnlyPizzaNachosAndColaOfBothKinds) {
  std::set<std::string> shown_products;
  std::set<int> kinds;
  // The kind of order varies with the seed; twelve seeds must bring up both kinds and all three
  // products, or the set comparisons fail.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    kinds.insert(level->a);
    // Child 0 is not a product, so kind 0 orders one item and kind 1 orders two.
    ASSERT_EQ(bubble()->child_count(), level->a == 0 ? 2 : 3);
    for (int i = 1; i < bubble()->child_count(); ++i)
      shown_products.insert(sprite(bubble()->child(i)));
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1}));
  EXPECT_EQ(shown_products, (std::set<std::string>{"o_pizza", "ref", "cola"}));
}

TEST_F(PizzaOrders, PatienceIsLongUpToSixServedOrdersAndShortAfter) {
  // 6 and 7 sit on either side of the change; 0 and 40 check far from it.
  for (int counter : {0, 6, 7, 40}) {
    start(2, [counter](stage::Prefs& p) { p.set("main_counter4", counter); });
    ASSERT_TRUE(until_order());
    // The patience drawn is written to the log as a plain number.
    float t = -1;
    // The last purely numeric line wins. With none, t stays -1 and fails the lower bound.
    for (const auto& line : h->log().lines()) {
      char* end = nullptr;
      float v = std::strtof(line.text.c_str(), &end);
      // Takes a line only if strtof consumed all of it: "57.5" counts, while "57.5 s" and an empty
      // line do not.
      if (end && *end == '\0' && end != line.text.c_str()) t = v;
    }
    float lo = counter <= 6 ? 55.0f : 24.0f, hi = counter <= 6 ? 60.0f : 29.0f;
    EXPECT_GE(t, lo) << counter;
    EXPECT_LE(t, hi) << counter;
  }
}

TEST_F(PizzaOrders, EachCoinLandsByItsCustomerAndTheSeventhShowsTheAdvertOnce) {
  start_with_order(1, [](stage::Prefs& p) { p.set("main_counter4", 6); });
  stage::Object* who = customer();
  // Removing both products stands in for serving them. It needs a two-item order, and child(2) on
  // the next line relies on the first product still holding its slot.
  stage::destroy(bubble()->child(1));
  stage::destroy(bubble()->child(2));
  h->step(2);
  stage::Object* coins = h->find("Coin_Container");
  ASSERT_EQ(coins->child_count(), 1);
  stage::Object* coin = coins->child(0);
  EXPECT_EQ(sprite(coin), "15");
  // Indexed by character - 1, so characters run from 1 to 6; character 3, for example, gets -0.6.
  const float dy[] = {0.95f, -0.35f, -0.6f, -0.6f, 0.9f, -0.35f};
  EXPECT_NEAR(coin->local_position().x, who->local_position().x, 1e-4);
  EXPECT_NEAR(coin->local_position().y, who->local_position().y + dy[level->character - 1], 1e-4);
  EXPECT_EQ(h->prefs().get("main_counter4"), 7);
  EXPECT_EQ(h->prefs().get("helper4"), 1);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 1u);
  ASSERT_TRUE(h->tap(coin->position()));
  h->seconds(1);
  // The 20 coins are credited after the tap.
  EXPECT_EQ(h->prefs().get("Coins"), 20);
  EXPECT_EQ(h->get<stage::TextMesh>("Points_Text")->get_text(), "20");
  h->seconds(2);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 1u);
}

}  // namespace
