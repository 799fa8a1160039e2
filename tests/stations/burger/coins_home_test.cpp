// Collecting coins and leaving by the home button, pressed as a player would.
#include "tests/stations/burger/burger_fixture.h"

using burger_test::BurgerScene;

namespace {

class Coins : public BurgerScene {
 protected:
  // Serves the open order fully and returns the coin it leaves.
  stage::Object* earn_coin() {
    EXPECT_TRUE(until_order(4));
    for (int i = bubble()->child_count() - 1; i >= 1; --i) serve_item(i);
    int before = coin_holder()->child_count();
    h->step(2);
    EXPECT_EQ(coin_holder()->child_count(), before + 1);
    return coin_holder()->child(coin_holder()->child_count() - 1);
  }
  int coins() { return h->prefs().get("Coins"); }
  std::string counter_text() { return h->find("Points_Text")->get<stage::TextMesh>()->get_text(); }
  float bar() { return h->find("Bar")->local_scale().x; }
};

TEST_F(Coins, ACoinAddsItsValueToTheStoredTotalAndGrowsTheBar) {
  start_with_order(1, [](stage::Prefs& p) { p.set("Coins", 50); });
  stage::ObjectRef coin = earn_coin();
  ASSERT_EQ(sprite_of(coin.get()), "15");
  h->find("Points_Text")
      ->get<stage::TextMesh>()
      ->set_text("999");  // the store decides, not the text
  float bar_before = bar();
  stage::Vec3 at = coin->position();
  ASSERT_TRUE(h->tap(at));
  h->seconds(0.4);
  ASSERT_TRUE(coin);
  EXPECT_FALSE(coin->get<SpriteButton>()->enabled());        // takes no second press
  EXPECT_NEAR(coin->position().x, 2.05f, 0.3f);              // on its way to the counter
  EXPECT_FALSE(coin->get<stage::SpriteRenderer>()->greyed);  // in its own gold
  h->seconds(0.4);
  EXPECT_FALSE(coin);
  EXPECT_EQ(coins(), 70);
  EXPECT_EQ(counter_text(), "70");
  EXPECT_TRUE(h->logged("999"));
  EXPECT_TRUE(h->logged("20"));
  h->seconds(1.1);
  EXPECT_NEAR(bar(), bar_before + 0.004f, 1e-5);
}

TEST_F(Coins, ATotalNearTheLargestIntStopsThereInsteadOfWrapping) {
  start_with_order(1, [](stage::Prefs& p) { p.set("Coins", 2147483632); });
  stage::Object* coin = earn_coin();
  ASSERT_TRUE(h->tap(coin->position()));
  h->seconds(2);
  EXPECT_EQ(coins(), 2147483647);
  EXPECT_EQ(counter_text(), "2147483647");
}

TEST_F(Coins, ABarPastFullStopsGrowing) {
  start_with_order(0);
  stage::Object* coin = earn_coin();
  h->find("Bar")->set_local_scale({1.01f, 1, 1});
  ASSERT_TRUE(h->tap(coin->position()));
  h->seconds(2);
  EXPECT_EQ(coins(), 10);
  EXPECT_FLOAT_EQ(bar(), 1.01f);
}

TEST_F(Coins, SeveralCoinsPressedInAnyOrderEachCollectTheOnePressed) {
  start_with_order(0);
  stage::ObjectRef first = earn_coin();
  stage::ObjectRef second = earn_coin();
  ASSERT_EQ(first->name(), second->name());  // copies share one name
  stage::Vec3 first_at = first->position();
  ASSERT_TRUE(h->tap(second->position()));
  h->seconds(1);
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);  // the other coin waits where it was
  EXPECT_NEAR(first->position().x, first_at.x, 1e-5);
  EXPECT_NEAR(first->position().y, first_at.y, 1e-5);
  int after_one = coins();
  ASSERT_TRUE(h->tap(first_at));
  h->seconds(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(coins(), after_one * 2);
}

TEST_F(Coins, APressOfSomethingElseDuringTheCollectionTakesNothingElse) {
  start_with_order(0);
  stage::ObjectRef coin = earn_coin();
  ASSERT_TRUE(h->tap(coin->position()));
  h->seconds(0.1);  // the coin's message has started the collection
  // Another object records its name meanwhile, as a tray item would.
  stage::Object* other = stage::create_object("Coin_Prefab(copy)");
  GetName::clickedCardName = other->name();
  GetName::clickedObject = other;
  h->seconds(1);
  EXPECT_FALSE(coin);
  EXPECT_EQ(coins(), 10);
  EXPECT_NE(h->find("Coin_Prefab(copy)"), nullptr);  // left alone
}

TEST_F(Coins, APressElsewhereBeforeTheCoinsMessageStillCollectsThatCoin) {
  start_with_order(0);
  stage::ObjectRef coin = earn_coin();
  ASSERT_TRUE(h->press(coin->position()));
  h->step();
  // Before the coin's button has sent its message, a tray item records its name.
  stage::Object* other = stage::create_object("bread");
  GetName::clickedCardName = other->name();
  GetName::clickedObject = other;
  h->release();
  h->seconds(1);
  EXPECT_FALSE(coin);
  EXPECT_EQ(coins(), 10);
  EXPECT_NE(h->find("bread"), nullptr);
}

TEST_F(Coins, HomeLeavesForTheMenuWithAnAdvertOncePerPress) {
  int requests = static_cast<int>(ads->calls_of("request_interstitial").size());
  ASSERT_TRUE(h->tap("Home_Button"));
  ASSERT_TRUE(h->tap("Home_Button"));  // a second press while leaving changes nothing more
  h->seconds(0.5);
  EXPECT_EQ(h->prefs().get("adss"), 1);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 1u);
  EXPECT_GE(static_cast<int>(ads->calls_of("request_interstitial").size()), requests + 1);
}

}  // namespace
