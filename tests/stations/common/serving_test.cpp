// Serving by sprite name on a small bubble: a held item serves one live ordered item at a time.
#include "stations/common/Serving.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "stations/common/ItemState.h"

using stage::Object;

namespace {

// Children are addressed by index, so the order of set_parent calls matters: the timer is 0, the
// first juice 1 and the second 2. The held item has no parent and starts at (5, 5), away from the
// bubble.
class Serving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene_json(R"({ "objects": [] })"));
    bubble = stage::create_object("Bubble");
    stage::create_object("Timer")->set_parent(bubble);
    first = item_at("Juice", "burger/juice", {0, 0, 0});
    first->set_parent(bubble);
    second = item_at("Juice", "burger/juice", {0.1f, 0, 0});  // overlaps the first
    second->set_parent(bubble);
    held = item_at("Held", "burger/juice", {5, 5, 0});
  }
  // The renderer is added before the sprite is set. The name is free to repeat, as both juices
  // show.
  static Object* item_at(const char* name, const char* sprite, stage::Vec3 at) {
    Object* o = stage::create_object(name);
    o->add<stage::SpriteRenderer>();
    item::set_sprite(o, sprite);
    o->set_position(at);
    return o;
  }

  stage::testing::Harness h;
  Object* bubble = nullptr;
  Object* first = nullptr;
  Object* second = nullptr;
  Object* held = nullptr;
};

TEST_F(Serving, TwoIdenticalOrderedItemsTakeOneDropEach) {
  const stage::Vec3 p{0.05f, 0, 0};  // inside both
  // Both items contain p, so the one whose index comes first in the list is matched.
  serving::Match m = serving::ordered_item_under(bubble, {1, 2}, held, p);
  ASSERT_TRUE(m);
  EXPECT_EQ(m.item, first);
  EXPECT_EQ(m.index, 1);
  serving::serve(m);
  EXPECT_TRUE(first->destroy_pending());
  EXPECT_EQ(bubble->child_count(), 3);  // still there until the frame ends

  // In the same frame the served item is skipped: the next drop takes the other one.
  serving::Match next = serving::ordered_item_under(bubble, {1, 2}, held, p);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.item, second);
  EXPECT_EQ(next.index, 2);
  serving::serve(next);
  // Both items are now served though neither has left the bubble, so nothing is left to match.
  EXPECT_FALSE(serving::ordered_item_under(bubble, {1, 2}, held, p));
  h.step();
  // Only the timer remains once the step has removed the served items.
  EXPECT_EQ(bubble->child_count(), 1);
}

TEST_F(Serving, NoMatchForAnotherSpriteAMissPointOrChildrenTheBubbleLacks) {
  Object* burger = item_at("Burger", "burger/4", {5, 5, 0});
  struct Case {
    const char* what;
    const Object* bubble;
    // Bound to the braced lists below, whose lifetime lasts as long as `cases` because Case is
    // initialised as an aggregate. A constructor taking the list would leave this reference
    // dangling.
    const std::vector<int>& indices;
    const Object* held;
    stage::Vec3 p;
    int index;  // -1: no match
  };
  // The origin lies inside both juices, so the index list alone decides between them. Indices that
  // are negative or past the last child are passed over, and a later valid one still matches.
  const Case cases[] = {
      {"same sprite, inside", bubble, {1, 2}, held, {0, 0, 0}, 1},
      {"only the second asked for", bubble, {2}, held, {0, 0, 0}, 2},
      {"another sprite", bubble, {1, 2}, burger, {0, 0, 0}, -1},
      {"far from both", bubble, {1, 2}, held, {40, 40, 0}, -1},
      {"children the bubble lacks", bubble, {3, 7, -1}, held, {0, 0, 0}, -1},
      {"a missing child then a real one", bubble, {5, 2}, held, {0, 0, 0}, 2},
      {"the timer is not an item", bubble, {0}, held, {0, 0, 0}, -1},
      {"no bubble", nullptr, {1}, held, {0, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    serving::Match m = serving::ordered_item_under(c.bubble, c.indices, c.held, c.p);
    EXPECT_EQ(m.index, c.index) << c.what;
    // A Match must convert to true exactly when it carries an index, and a failed one must hold
    // -1.
    EXPECT_EQ(static_cast<bool>(m), c.index >= 0) << c.what;
  }
}

}  // namespace
