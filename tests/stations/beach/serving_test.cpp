// The beach played by pointer on the real scene: juice, popcorn and ice cream made at their
// machines and dragged onto the order, wrong items snapping back, the dust bin, the coins.
#include "tests/stations/beach/beach_fixture.h"

using beach_test::BeachScene;
using beach_test::kBowlAt;
using beach_test::kDustBin;
using beach_test::kGlassArea;
using stage::Object;
using stage::ObjectRef;
using stage::Vec3;

namespace {

// Items are named by kind, the same number as the index of their kind object in the bubble. make()
// fills an ice cream with 001 then 003, so a test that serves one must first set the ordered
// flavours to that pair.
class BeachServing : public BeachScene {
 protected:
  // Juice is kind 0 and popcorn kind 1 in this scene's bubbles.
  static constexpr int kJuice = 0, kPopcorn = 1, kIce = 2;
  Object* make(int kind) {
    return kind == kJuice     ? make_juice()
           : kind == kPopcorn ? make_popcorn()
                              : make_ice_cream("001", "003");
  }
  // Serves ordered item g by dragging the item onto its shown kind object.
  void serve_onto(Object* item, int g, bool let_go = true) {
    // With let_go false the pointer stays down on the target and the caller must release it.
    drag_item(item, ordered(g)->position(), 10, let_go);
  }
};

TEST_F(BeachServing, EachItemServesAOneItemOrderAndItsCoinAddsTen) {
  for (int kind : {kJuice, kPopcorn, kIce}) {
    SCOPED_TRACE(kind);
    start_with_one(kind);
    if (kind == kIce) order_flavours(1, "001", "003");
    // A reference that turns false once the item is destroyed, which is how a serve is seen below.
    ObjectRef item = make(kind);
    ASSERT_TRUE(item);
    int matches = sounds("match"), leaves = sounds("leave");
    serve_onto(item.get(), 1);
    h->step();
    EXPECT_FALSE(item);
    EXPECT_FALSE(level->helper);  // judged: a full win
    EXPECT_TRUE(h->logged("order1complete"));
    EXPECT_EQ(sounds("match"), matches + 1);
    EXPECT_EQ(sounds("leave"), leaves);       // the serve ended the hold
    EXPECT_EQ(GameManager::Instance().a, 3);  // no hint in a one-item order
    EXPECT_EQ(collect_coin(), 10);
    // 10 in all three rounds: points from one round do not carry over to the next.
    EXPECT_EQ(h->find("Points_Text")->get<stage::TextMesh>()->get_text(), "10");
  }
}

TEST_F(BeachServing, AJuiceServeGivesTheBowlBackAndAnIceServeAFreshGlass) {
  start_with_one(kJuice);
  Object* bowl = h->find("Mango_Bowl");
  Object* glass = make_juice();
  EXPECT_EQ(drags(bowl), 0);
  serve_onto(glass, 1);
  h->step();
  EXPECT_EQ(drags(bowl), 1);

  start_with_one(kIce);
  order_flavours(1, "002", "002");
  ObjectRef ice = make_ice_cream("002", "002");
  serve_onto(ice.get(), 1);
  // One step more than the other serves take, so the holder has its new glass before it is read.
  h->step(2);
  EXPECT_FALSE(ice);
  Object* fresh = only_child("Glass1_Container");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(shown(fresh->child(1)));
  EXPECT_NEAR(fresh->position().y, -1.75f, 1e-4);
}

// Sixteen pairs, twelve of them unequal with two wrong glasses each, so forty glasses in all. For
// 001 then 003, the glasses 003, 001 and 001, 001 must fail before 001, 003 serves.
TEST_F(BeachServing, EveryFlavourPairServesOnlyInItsOwnSlotOrder) {
  const char* flavours[] = {"001", "002", "003", "004"};
  for (const char* first : flavours)
    for (const char* second : flavours) {
      SCOPED_TRACE(std::string(first) + " then " + second);
      start_with_one(kIce);
      order_flavours(1, first, second);
      // An equal pair is its own swap, so both wrong glasses would in fact be right and serve.
      if (first != second) {
        // The same scoops in the other slots, and the right first scoop with a wrong second:
        // hit but no match, so each snaps back and is thrown away.
        for (auto wrong : {std::pair{second, first}, std::pair{first, first}}) {
          ObjectRef glass = make_ice_cream(wrong.first, wrong.second);
          ASSERT_TRUE(glass);
          Vec3 rest = glass->position();
          serve_onto(glass.get(), 1);
          h->step();
          ASSERT_TRUE(glass);
          EXPECT_NEAR(glass->position().x, rest.x, 1e-5);
          EXPECT_TRUE(pulsing(glass.get()));
          EXPECT_EQ(order(glass->child(0)), 8);
          EXPECT_EQ(order(glass->child(1)), 6);
          EXPECT_EQ(order(glass->child(2)), 7);
          EXPECT_EQ(bubble()->child_count(), 2);
          // Throwing the glass away brings the fresh one that the next make_ice_cream call fills.
          drag_item(glass.get(), kDustBin);
          h->step();
          EXPECT_FALSE(glass);
        }
      }
      ObjectRef ice = make_ice_cream(first, second);
      ASSERT_TRUE(ice);
      serve_onto(ice.get(), 1);
      h->step();
      EXPECT_FALSE(ice);
      EXPECT_TRUE(h->logged("order1complete"));
    }
}

TEST_F(BeachServing, AWrongItemSnapsBackAndServesNothing) {
  start_with_one(kPopcorn);
  Object* glass = make_juice();
  Vec3 rest = glass->position();
  int leaves = sounds("leave");
  drag_item(glass, bubble()->child(1)->position());
  h->step();
  EXPECT_EQ(only_child("Glass_Container"), glass);
  EXPECT_NEAR(glass->position().x, rest.x, 1e-5);
  EXPECT_NEAR(glass->position().y, rest.y, 1e-5);
  EXPECT_EQ(order(glass), 14);
  EXPECT_TRUE(pulsing(glass));
  // A hold that ends without a serve plays this once; a serve leaves the count alone.
  EXPECT_EQ(sounds("leave"), leaves + 1);
  EXPECT_EQ(bubble()->child_count(), 2);
}

// After the first serve both hint values tell which item went: 3 for ordered item 1, 2 for ordered
// item 2. The second serve completes the order, which earns ten for each item, 20 together.
TEST_F(BeachServing, TwoItemOrdersAreServedInEitherOrderWithTheHint) {
  struct Case {
    const char* name;
    int first, second;  // kinds ordered
    int serve_first;    // which ordered item is served first (1 or 2)
    int hint_after_first;
  };
  const Case cases[] = {
      {"ice cream, then popcorn", kIce, kPopcorn, 1, 3},
      {"popcorn first, then ice cream", kIce, kPopcorn, 2, 2},
      {"juice, then popcorn", kJuice, kPopcorn, 1, 3},
      {"popcorn first, then juice", kJuice, kPopcorn, 2, 2},
      {"second ice cream first", kIce, kIce, 2, 2},
      {"first ice cream first", kIce, kIce, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_with_two(c.first, c.second);
    // The two ice creams get different pairs, so a glass made for one cannot serve the other.
    if (c.first == kIce) order_flavours(1, "001", "002");
    if (c.second == kIce) order_flavours(2, "003", "004");
    auto make_for = [&](int g) {
      int k = g == 1 ? c.first : c.second;
      if (k != kIce) return make(k);
      return g == 1 ? make_ice_cream("001", "002") : make_ice_cream("003", "004");
    };
    int other = 3 - c.serve_first;
    int matches = sounds("match");
    ObjectRef one = make_for(c.serve_first);
    ASSERT_TRUE(one);
    serve_onto(one.get(), c.serve_first);
    h->step();
    EXPECT_FALSE(one);
    EXPECT_EQ(bubble()->child_count(), 2);
    EXPECT_EQ(GameManager::Instance().a, c.hint_after_first);
    EXPECT_EQ(GameManager::Instance().b, c.hint_after_first);
    ObjectRef two = make_for(other);
    ASSERT_TRUE(two);
    serve_onto(two.get(), 1);  // what is left sits at index 1
    h->step();
    EXPECT_FALSE(two);
    EXPECT_FALSE(level->helper);
    EXPECT_TRUE(h->logged("order2complete"));
    EXPECT_EQ(sounds("match"), matches + 2);
    EXPECT_EQ(collect_coin(), 20);
  }
}

// Two equal items both match the dropped one, yet each drop may take only one of them; the count
// of match sounds tells one serve from two.
TEST_F(BeachServing, OneDropServesOneOfTwoEqualItems) {
  struct Case {
    const char* name;
    int kind;
  };
  for (const Case& c : {Case{"two juices", kJuice}, Case{"two popcorn cups", kPopcorn}}) {
    SCOPED_TRACE(c.name);
    start_with_two(c.kind, c.kind);
    Object* bowl = h->find("Mango_Bowl");
    int matches = sounds("match");
    ObjectRef first = make(c.kind);
    serve_onto(first.get(), 1);
    h->step();
    EXPECT_FALSE(first);
    EXPECT_EQ(bubble()->child_count(), 2);  // only the first ordered item
    EXPECT_EQ(sounds("match"), matches + 1);
    // An upper bound fits both kinds: what must not happen is a second drag component on the bowl.
    EXPECT_LE(drags(bowl), 1);
    // A second juice can be made only because the first serve gave the bowl its drag back.
    ObjectRef second = make(c.kind);
    ASSERT_TRUE(second);
    // The one glass is the second, just made; a served first glass still there would make two.
    EXPECT_EQ(h->find("Glass_Container")->child_count(), c.kind == kJuice ? 1 : 0);
    serve_onto(second.get(), 1);
    h->step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(h->logged("order2complete"));
    EXPECT_EQ(sounds("match"), matches + 2);
    EXPECT_LE(drags(bowl), 1);
  }
}

TEST_F(BeachServing, AGlassOverBothOrderedItemsServesOne) {
  start_with_two(kJuice, kJuice);
  // Both ordered juices overlap where the glass is dropped.
  Object* second = bubble()->child(2);
  // One drop now touches both items, so position cannot decide which is served.
  second->set_position(bubble()->child(1)->position());
  ObjectRef glass = make_juice();
  serve_onto(glass.get(), 1);
  h->step();
  EXPECT_FALSE(glass);
  EXPECT_EQ(bubble()->child_count(), 2);
  EXPECT_EQ(drags(h->find("Mango_Bowl")), 1);
}

TEST_F(BeachServing, NothingIsServedAfterTimeUp) {
  start_with_one(kPopcorn);
  ObjectRef cup = make_popcorn();
  while (level->helper) h->step();  // time up: the customer leaves
  // A 3 marks a time-up, as against a completed order; without it the drop below would prove
  // nothing.
  ASSERT_EQ(level->a, 3);
  drag_item(cup.get(), Vec3{0, 0.5f, 0});
  h->step();
  EXPECT_TRUE(cup);
}

// The path is walked by hand rather than with spoon_through, since the checks fall between moves
// while the pointer is still down. Index 1 means flavour 002 throughout: its point, the spoon's
// child 1 and Ice_Bowl2.
TEST_F(BeachServing, TheSpoonScoopsOneFlavourAtATimeAndTheDustBinEmptiesIt) {
  Object* spoon = h->find("Spoon");
  Object* bowl2 = h->find("Ice_Bowl2");
  Vec3 rest = spoon->position();
  ASSERT_TRUE(h->press(rest));
  for (int i = 0; i < 8; ++i) h->move(kBowlAt[1]);
  EXPECT_TRUE(shown(spoon->child(1)));
  EXPECT_TRUE(shown(bowl2->child(0)));  // the bowl's highlight
  for (int i = 0; i < 8; ++i) h->move(kBowlAt[2]);
  EXPECT_FALSE(shown(spoon->child(2)));  // one scoop at a time
  // 20 while held, 15 once back at rest.
  EXPECT_EQ(order(spoon), 20);
  h->seconds(0.5);
  EXPECT_FALSE(shown(bowl2->child(0)));
  // The bin empties the spoon in passing, without a release.
  for (int i = 0; i < 8; ++i) h->move(kDustBin);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(shown(spoon->child(i)));
  for (int i = 0; i < 8; ++i) h->move(kBowlAt[2]);
  EXPECT_TRUE(shown(spoon->child(2)));
  h->release();
  h->step();
  EXPECT_NEAR(spoon->position().x, rest.x, 1e-5);
  EXPECT_EQ(order(spoon), 15);
  EXPECT_TRUE(shown(spoon->child(2)));  // a carried scoop stays on the spoon
}

TEST_F(BeachServing, AFullGlassTakesNoThirdScoopAndTheDustBinGivesAFreshGlass) {
  ObjectRef ice = make_ice_cream("001", "002");
  ASSERT_TRUE(ice);
  // Index 3 is flavour 004, unlike both scoops in the glass, so a third scoop taken by mistake
  // would show in the sprite.
  spoon_through({kBowlAt[3], kGlassArea});
  EXPECT_TRUE(shown(h->find("Spoon")->child(3)));  // stays on the spoon
  EXPECT_EQ(sprite(ice->child(2)), "002");
  drag_item(ice.get(), kDustBin);
  h->step(2);
  EXPECT_FALSE(ice);
  Object* fresh = only_child("Glass1_Container");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(shown(fresh->child(1)));
  EXPECT_FALSE(shown(fresh->child(2)));
}

TEST_F(BeachServing, TheBowlShowsTheDropZoneOnlyWhileHeld) {
  Object* bowl = h->find("Mango_Bowl");
  Object* ind = h->find_path("Juice_Machine/Drop_Zone");
  ASSERT_TRUE(h->press(bowl->position()));
  h->step();
  EXPECT_TRUE(ind->active_self());
  EXPECT_EQ(order(bowl), 15);
  EXPECT_EQ(order(bowl->child(0)), 17);
  h->move(Vec3{0, 0, 0});
  h->release();
  EXPECT_FALSE(ind->active_self());
  EXPECT_EQ(order(bowl), 10);
  EXPECT_EQ(order(bowl->child(1)), 11);
  int leaves = sounds("leave");
  drag_item(bowl, beach_test::kDropZone);
  EXPECT_FALSE(ind->active_self());
  EXPECT_EQ(sounds("leave"), leaves);  // the drop ended the hold
  // Still 15 after the drop: the bowl stays raised for the pour and reads 10 again once it is back
  // in place.
  EXPECT_EQ(order(bowl), 15);
}

}  // namespace

// A glass dragged over its item serves while the pointer is still down, and the debug lines of
// that step are compared exactly. A second ordered juice adds one more pair of 1 and 2 to them.
TEST_F(BeachServing, TheServingStepOfAJuiceGlassWritesTheLinesOfEveryTest) {
  struct Case {
    const char* name;
    int second;
    std::vector<std::string> tail;  // the lines of the step that serves
  };
  const Case cases[] = {
      {"juice, then popcorn", kPopcorn, {"else", "1", "2", "2", "if"}},
      // The second test matches the same item again; it is served once all the same.
      {"two juices", kJuice, {"else", "1", "2", "1", "2", "2", "if"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start_with_two(kJuice, c.second);
    ObjectRef glass = make_juice();
    ASSERT_TRUE(glass);
    // Kept held, so that nothing logged by a release can follow the serving step's lines.
    serve_onto(glass.get(), 1, /*let_go=*/false);
    std::vector<std::string> lines;
    for (const auto& l : h->log().lines())
      if (l.level == stage::LogLevel::Debug) lines.push_back(l.text);
    // Stops here on a short log, since end minus the tail's size must not reach before the
    // beginning.
    ASSERT_GE(lines.size(), c.tail.size());
    // Only the last 5 or 7 lines count; earlier frames of the drag may have logged as well.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()),
              c.tail);
    h->release();
    h->step();
    EXPECT_FALSE(glass);
    EXPECT_EQ(bubble()->child_count(), 2);
  }
}
