// The burger station's order cycle on the real scene: judging, coins, patience, the advert.
#include "tests/stations/burger/burger_fixture.h"

using burger_test::BurgerScene;

namespace {

TEST_F(BurgerScene, CustomerWalksInAndShowsAnOrderWithARunningTimer) {
  ASSERT_TRUE(until_order(0.7));
  stage::Object* c = customer();
  EXPECT_NEAR(c->position().x, level->posx, 1e-4);
  ASSERT_EQ(c->child_count(), 2);
  stage::Object* b = bubble();
  EXPECT_TRUE(b->active_self());
  EXPECT_EQ(b->child_count(), level->a == 0 ? 2 : 3);
  float before = b->child(0)->local_scale().x;
  h->seconds(1);
  EXPECT_GT(b->child(0)->local_scale().x, before);
  EXPECT_GE(level->scale_time, 55.0f);
  EXPECT_LE(level->scale_time, 60.0f);
}

struct ServeCase {
  const char* name;
  int kind;
  std::vector<int> served;  // bubble child indices served before the judgement
  bool wait_for_time_up;
  const char* log_line;  // empty: a loss
  const char* coin;      // sprite name of the coin, empty: none
};
void PrintTo(const ServeCase& c, std::ostream* os) {
  *os << c.name;
}

class ServeOutcomes : public BurgerScene, public ::testing::WithParamInterface<ServeCase> {};

TEST_P(ServeOutcomes, JudgeCoinCounterAndNextCustomer) {
  const ServeCase& c = GetParam();
  start_with_order(c.kind);
  stage::Object* who = customer();
  for (int i : c.served) serve_item(i);
  h->step();  // the serve takes effect at the end of the frame
  h->step();
  // Time up comes when the timer has grown to full size, within the longest patience.
  for (int i = 0; c.wait_for_time_up && level->helper && i < 61 * 60; ++i) h->step();
  EXPECT_FALSE(level->helper);
  bool win = c.log_line[0] != '\0';
  if (win) {
    EXPECT_TRUE(h->logged(c.log_line)) << c.log_line;
  }
  for (const char* line : {"order1complete", "order2complete", "order2 half complete"}) {
    if (std::string(line) != c.log_line) {
      EXPECT_FALSE(h->logged(line)) << line;
    }
  }
  EXPECT_EQ(coin_holder()->child_count(), win ? 1 : 0);
  if (win) {
    stage::Object* coin = coin_holder()->child(0);
    EXPECT_EQ(sprite_of(coin), c.coin);
    EXPECT_TRUE(coin->get<stage::SpriteRenderer>()->enabled());
  }
  EXPECT_EQ(h->prefs().get("main_counter1"), win ? 1 : 0);
  h->step();
  EXPECT_EQ(who->child_count(), 1);  // the bubble is gone
  h->seconds(1.6);
  EXPECT_NEAR(who->position().x, 10.0f, 1e-4);  // walked out
  EXPECT_TRUE(until_order(1.0));                // the next customer has arrived
}

INSTANTIATE_TEST_SUITE_P(
    Burger, ServeOutcomes,
    ::testing::Values(ServeCase{"OneItemServed", 0, {1}, false, "order1complete", "14"},
                      ServeCase{"TwoItemsServed", 1, {1, 2}, false, "order2complete", "15"},
                      ServeCase{"OneOfTwoAtTimeUp", 1, {2}, true, "order2 half complete", "14"},
                      ServeCase{"TwoItemsLost", 1, {}, true, "", ""},
                      ServeCase{"OneItemLost", 0, {}, true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BurgerScene, PatienceIsLongUpToTheSwitchAndShortAfterIt) {
  for (int counter : {0, 6, 7, 30}) {
    start(3, [counter](stage::Prefs& p) { p.set("main_counter1", counter); });
    ASSERT_TRUE(until_order());
    float lo = counter <= 6 ? 55.0f : 22.0f, hi = counter <= 6 ? 60.0f : 28.0f;
    EXPECT_GE(level->scale_time, lo) << counter;
    EXPECT_LE(level->scale_time, hi) << counter;
  }
}

TEST_F(BurgerScene, SeventhRewardShowsTheOneInterstitialInItsFrame) {
  start_with_order(0, [](stage::Prefs& p) { p.set("main_counter1", 6); });
  size_t shown = ads->calls_of("show_interstitial").size();
  serve_item(1);
  h->step();
  h->step();  // judged: the seventh reward
  EXPECT_EQ(h->prefs().get("main_counter1"), 7);
  EXPECT_EQ(h->prefs().get("helper1"), 1);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), shown + 1);
  ASSERT_TRUE(until_order(3));
  serve_item(1);
  h->seconds(0.1);
  EXPECT_EQ(h->prefs().get("main_counter1"), 8);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), shown + 1);  // never again
}

TEST_F(BurgerScene, TheCounterShowsTheStoredCoinsAtStart) {
  start(2, [](stage::Prefs& p) { p.set("Coins", 1234); });
  h->step();
  EXPECT_EQ(h->find("Points_Text")->get<stage::TextMesh>()->get_text(), "1234");
  EXPECT_GE(ads->calls_of("request_interstitial").size(), 1u);
}

struct FaceCase {
  int customer;
  const char* routine;
  std::vector<int> path;
  const char* during;  // sprite name during the reaction
  const char* after;   // sprite name one second later
};

TEST_F(BurgerScene, ReactionFacesFollowTheirTable) {
  const FaceCase cases[] = {
      {4, "character_anim_full_win", {0}, "02", "03"},
      {4, "character_anim_half_win", {0}, "03", "03"},  // no half-win face, no neutral after it
      {4, "character_anim_loss", {0}, "01", "03"},
      {1, "character_anim_half_win", {0, 0}, "2", "1"},
      {2, "character_anim_full_win", {0, 0}, "03", "04"},
      {5, "character_anim_loss", {0}, "3", "2"},
  };
  for (const auto& c : cases) {
    start(5);
    h->step();  // the level has drawn its first customer
    level->character = c.customer;
    stage::Object* o = h->find("Character" + std::to_string(c.customer));
    for (int i : c.path) o = o->child(i);
    stage::send(h->find("Level1"), c.routine);
    EXPECT_EQ(sprite_of(o), c.during) << c.customer << " " << c.routine;
    h->seconds(1.02);
    EXPECT_EQ(sprite_of(o), c.after) << c.customer << " " << c.routine;
  }
}

TEST_F(BurgerScene, CustomerSixShowsNoReaction) {
  level->character = 6;
  stage::Object* face = h->find("Character6")->child(0);
  std::string before = sprite_of(face);
  for (const char* r :
       {"character_anim_full_win", "character_anim_half_win", "character_anim_loss"}) {
    stage::send(h->find("Level1"), r);
    h->seconds(1.1);
    EXPECT_EQ(sprite_of(face), before) << r;
  }
}

}  // namespace

namespace {

TEST_F(BurgerScene, TheSameCustomerCanComeTwiceAndWalksInFromWhereItLeft) {
  for (uint64_t seed = 1; seed < 400; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    int first = level->character;
    serve_item(1);
    if (level->a == 1) serve_item(2);
    h->step(2);
    ASSERT_FALSE(level->helper);
    h->seconds(1.5);  // the next customer has been drawn
    if (level->character != first) continue;
    stage::Object* c = customer();
    EXPECT_NEAR(c->position().x, 10.0f, 0.3f);  // back from its walk-out
    ASSERT_TRUE(until_order(1.0));
    EXPECT_NEAR(c->position().x, level->posx, 1e-4);
    EXPECT_EQ(c->child_count(), 2);  // one bubble: the old one is gone
    return;
  }
  FAIL() << "no seed brings the same customer twice";
}

TEST_F(BurgerScene, HomeWorksWhileAnOrderIsOpenAndACoinIsBeingCollected) {
  start_with_order(0);
  serve_item(1);
  h->step(2);
  ASSERT_EQ(coin_holder()->child_count(), 1);
  ASSERT_TRUE(until_order(3));  // the next order is open, the coin still waits
  ASSERT_TRUE(h->tap(coin_holder()->child(0)->position()));
  h->seconds(0.1);  // the coin is on its way
  ASSERT_TRUE(h->tap("Home_Button"));
  h->seconds(0.4);
  EXPECT_EQ(ads->calls_of("show_interstitial").size(), 1u);
  EXPECT_EQ(h->prefs().get("adss"), 1);
  EXPECT_EQ(h->world().scenes().current_index(), 1);  // the main menu
}

}  // namespace
