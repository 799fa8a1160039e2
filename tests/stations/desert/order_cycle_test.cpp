// The desert's order cycle on scene 6: orders of three item kinds with their looks, the
// served-group hint at each call, patience, the paused timer, time up and the interstitial.
#include <set>

#include "tests/stations/desert/desert_fixture.h"

using desert_test::DesertScene;
using desert_test::kBottleKind;
using desert_test::kIceKind;
using stage::Object;

namespace {

// Looks at the patience timer after the level's per-frame check, in every frame until the
// bubble goes: how many tween components it has and how many of them are switched on.
class TimerProbe : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<TimerProbe>&) {}
  stage::ObjectRef timer;
  int tweens_at_judging = -1, running_at_judging = -1;
  void update() override {
    stage::Object* t = timer.get();
    if (!t || !t->parent() || !t->parent()->destroy_pending()) return;
    auto tweens = t->get_all<stage::TableTween>();
    tweens_at_judging = static_cast<int>(tweens.size());
    running_at_judging = 0;
    for (auto* tt : tweens)
      if (tt->enabled()) ++running_at_judging;
  }
};

}  // namespace

STAGE_REGISTER(TimerProbe)

namespace {

const std::set<std::string> kBottleLooks = {"bottle_orange", "bottle_grape", "bottle_apple",
                                            "bottle_berry"};
const std::set<std::string> kScoopLooks = {"001", "002", "003", "004"};

// Which kind objects of ordered item g are active, as a bit set.
int active_kinds(Object* ordered) {
  int bits = 0;
  for (int k = 0; k < 3; ++k)
    if (ordered->child(k)->active_self()) bits |= 1 << k;
  return bits;
}

TEST_F(DesertScene, EveryOrderShowsOneKindPerItemWithItsLooks) {
  std::set<int> kinds_seen, sizes_seen;
  std::set<std::string> bottles_seen, scoops_seen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    start(seed);
    ASSERT_TRUE(until_order());
    const int items = level->a + 1;
    sizes_seen.insert(items);
    ASSERT_EQ(bubble()->child_count(), items + 1);
    for (int g = 1; g <= items; ++g) {
      const int kind = g == 1 ? level->order : level->order1;
      kinds_seen.insert(kind);
      Object* ordered = bubble()->child(g);
      EXPECT_EQ(active_kinds(ordered), 1 << kind) << "seed " << seed << " item " << g;
      Object* shown_kind = ordered->child(kind);
      if (kind == kBottleKind) {
        EXPECT_EQ(kBottleLooks.count(sprite(shown_kind)), 1u) << sprite(shown_kind);
        bottles_seen.insert(sprite(shown_kind));
      } else if (kind == kIceKind) {
        for (int slot : {1, 2}) {
          EXPECT_EQ(kScoopLooks.count(sprite(shown_kind->child(slot))), 1u);
          scoops_seen.insert(sprite(shown_kind->child(slot)));
        }
      } else {
        EXPECT_EQ(sprite(shown_kind), "juice");  // the machine's glass look
      }
    }
    // The templates are never changed: every kind object there stays hidden.
    for (int t = 0; t < 2; ++t)
      for (int g = 1; g <= t + 1; ++g)
        EXPECT_EQ(active_kinds(h->find("Order_Container")->child(t)->child(g)), 0);
  }
  EXPECT_EQ(sizes_seen, (std::set<int>{1, 2}));
  EXPECT_EQ(kinds_seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(bottles_seen, kBottleLooks);
  EXPECT_EQ(scoops_seen, kScoopLooks);
}

TEST_F(DesertScene, EachCustomerCallSetsTheServedGroupHintBackToThree) {
  GameManager::Instance().a = 2;
  GameManager::Instance().b = 2;
  start(3);
  h->step();  // the level start calls the first customer
  EXPECT_EQ(GameManager::Instance().a, 3);
  EXPECT_EQ(GameManager::Instance().b, 3);
  ASSERT_TRUE(until_order());
  GameManager::Instance().a = 2;
  GameManager::Instance().b = 2;
  for (int i = 1; i < bubble()->child_count(); ++i) stage::destroy(bubble()->child(i));
  h->step(2);  // served in time
  ASSERT_FALSE(level->helper);
  h->seconds(1.4);
  EXPECT_EQ(GameManager::Instance().a, 2);  // not before the next call, 1.5 s after judging
  h->seconds(0.2);
  EXPECT_EQ(GameManager::Instance().a, 3);
  EXPECT_EQ(GameManager::Instance().b, 3);
}

TEST_F(DesertScene, PatienceIsLongUntilTheFourthCoinRewardThenShort) {
  struct Case {
    int served;
    float min, max;
  };
  for (const Case& c : {Case{0, 55, 60}, Case{3, 55, 60}, Case{4, 18, 22}, Case{9, 18, 22}}) {
    for (uint64_t seed : {1u, 2u, 3u}) {
      start(seed, [&](stage::Prefs& p) { p.set("main_counter3", c.served); });
      ASSERT_TRUE(until_order());
      // The timer grows linearly to 1 over the patience: its growth over one second tells it.
      Object* timer = bubble()->child(0);
      float x0 = timer->local_scale().x;
      h->seconds(1);
      float per_second = timer->local_scale().x - x0;
      float patience = (1 - x0) / per_second;
      EXPECT_GE(patience, c.min - 0.5f) << c.served;
      EXPECT_LE(patience, c.max + 0.5f) << c.served;
    }
  }
}

TEST_F(DesertScene, ServedInTimePausesTheTimerAndKeepsTheOrderSize) {
  start_with_order(1);
  TimerProbe* probe = stage::create_object("Probe")->add<TimerProbe>();
  probe->timer = bubble()->child(0);
  h->seconds(2);
  stage::destroy(bubble()->child(1));
  stage::destroy(bubble()->child(2));
  h->step(2);
  EXPECT_FALSE(level->helper);
  EXPECT_TRUE(h->logged("order2complete"));
  EXPECT_EQ(level->a, 1);
  // In the frame of the judgement, before the bubble goes: paused through its tween component,
  // which stays on the timer, switched off.
  EXPECT_EQ(probe->tweens_at_judging, 1);
  EXPECT_EQ(probe->running_at_judging, 0);
  EXPECT_EQ(sprite(h->find("Coin_Container")->child(0)), "15");
}

TEST_F(DesertScene, TimeUpJudgesByWhatIsLeftAndClosesServing) {
  struct Case {
    int a, served;  // order size, items served before time up
    const char* log;
    const char* coin;  // "" for none
  };
  const Case cases[] = {
      {0, 0, nullptr, ""},
      {1, 1, "order2 half complete", "14"},
      {1, 0, nullptr, ""},
  };
  for (const Case& c : cases) {
    start_with_order(c.a);
    for (int i = 0; i < c.served; ++i) stage::destroy(bubble()->child(1));
    h->step();
    bubble()->child(0)->set_local_scale({1, 1, 1});  // the patience runs out
    h->step();
    EXPECT_FALSE(level->helper);
    EXPECT_EQ(level->a, 3);
    if (c.log) {
      EXPECT_TRUE(h->logged(c.log));
    }
    Object* coins = h->find("Coin_Container");
    EXPECT_EQ(coins->child_count(), c.coin[0] ? 1 : 0);
    if (c.coin[0]) {
      EXPECT_EQ(sprite(coins->child(0)), c.coin);
    }
    EXPECT_EQ(h->prefs().get("main_counter3"), c.coin[0] ? 1 : 0);
  }
}

TEST_F(DesertScene, TheFirstCoinRewardEverShowsOneInterstitial) {
  auto shows = [this] { return ads->calls_of("show_interstitial").size(); };
  start_with_order(0);
  EXPECT_EQ(shows(), 0u);
  stage::destroy(bubble()->child(1));
  h->step(2);
  EXPECT_EQ(h->prefs().get("main_counter3"), 1);
  EXPECT_EQ(h->prefs().get("helper3"), 1);
  EXPECT_EQ(shows(), 1u);
  ASSERT_TRUE(until_order());
  stage::destroy(bubble()->child(1));
  if (level->a == 1) stage::destroy(bubble()->child(2));
  h->step(2);
  EXPECT_EQ(h->prefs().get("main_counter3"), 2);
  EXPECT_EQ(shows(), 1u);
}

}  // namespace
