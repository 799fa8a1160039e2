// The burger station played by pointer on the real scene: products made in the kitchen,
// dragged onto the customer's order, the coin collected.
#include <functional>

#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Object;
using stage::Vec3;

namespace {

constexpr Vec3 kDropZone{-4.295f, 2.05f, 0};

class PlayByPointer : public KitchenScene {
 protected:
  int particle_plays() const {
    return h->get<stage::ParticleSystem>("p_match Variant")->play_count();
  }
  stage::Bounds bounds_of(Object* o) const { return *o->get<stage::SpriteRenderer>()->bounds(); }
  // Collects the newest coin by a tap and returns the stored coins afterwards.
  int collect_coin() {
    Object* holder = coin_holder();
    EXPECT_GT(holder->child_count(), 0);
    if (holder->child_count() == 0) return -1;
    EXPECT_TRUE(h->tap(holder->child(holder->child_count() - 1)->position()));
    h->seconds(0.8);
    return h->prefs().get("Coins");
  }
};

struct Product {
  const char* name;
  const char* order_sprite;
  std::function<Object*()> make;
  bool plate_product;
  int rest_order;  // its slot's sorting order after the serve
  const char* rest_sprite;
};

TEST_F(PlayByPointer, EachProductServesAMatchingOneItemOrderAndLeavesACoin) {
  const Product products[] = {
      {"burger", "burger/4", [this] { return make_burger("Burger_Plate"); }, true, 6, "1"},
      {"sandwich", "burger/sandwich", [this] { return make_sandwich("Burger_Plate"); }, true, -1,
       "6"},
      {"shawarma", "burger/shuwarma", [this] { return make_shawarma("Burger_Plate"); }, true, -1,
       "8"},
      {"juice", "burger/juice", [this] { return make_juice(); }, false, 0, ""},
  };
  for (const Product& p : products) {
    start_with_order(0);
    order_sprites(p.order_sprite);
    stage::ObjectRef product = p.make();
    ASSERT_TRUE(product) << p.name;
    Object* ordered = bubble()->child(1);
    Vec3 ordered_at = ordered->position();
    int particles = particle_plays(), matches = match_sounds(), leaves = leave_sounds();
    Vec3 rest = product->position();
    drag_item(product.get(), ordered->position());
    h->step();
    EXPECT_FALSE(level->helper) << p.name;  // judged: a full win
    EXPECT_TRUE(h->logged("order1complete")) << p.name;
    EXPECT_EQ(leave_sounds(), leaves) << p.name;  // the drop ended the hold
    Object* fx = h->find("p_match Variant");
    // The sparkle bursts on the served item, wherever its customer stands.
    EXPECT_NEAR(fx->position().x, ordered_at.x, 1e-5) << p.name;
    EXPECT_NEAR(fx->position().y, ordered_at.y, 1e-5) << p.name;
    if (p.plate_product) {
      // One item served with a plate product: the sparkle plays, no sound.
      EXPECT_EQ(particle_plays(), particles + 1) << p.name;
      EXPECT_EQ(match_sounds(), matches) << p.name;
      EXPECT_FALSE(shown(product.get()));
      EXPECT_NEAR(product->position().x, rest.x, 1e-5);
      EXPECT_EQ(sprite(product.get()), p.rest_sprite) << p.name;
      EXPECT_EQ(order(product.get()), p.rest_order) << p.name;
      EXPECT_FALSE(draggable(product.get()));
      EXPECT_EQ(product->get<stage::BoxCollider>(), nullptr);
    } else {
      EXPECT_EQ(particle_plays(), particles) << p.name;
      EXPECT_EQ(match_sounds(), matches + 1) << p.name;
      EXPECT_FALSE(product) << p.name;
    }
    int coins = h->prefs().get("Coins");
    EXPECT_EQ(collect_coin(), coins + 10) << p.name;
  }
}

// After a serve the plate takes the next product of the same kind.
TEST_F(PlayByPointer, AServedSandwichFreesItsSlotForTheNextOne) {
  start_with_order(0);
  order_sprites("burger/sandwich");
  Object* s = make_sandwich("Burger_Plate");
  drag_item(s, bubble()->child(1)->position());
  ASSERT_TRUE(until_order(4));
  order_sprites("burger/sandwich");
  ASSERT_EQ(make_sandwich("Burger_Plate"), s);
  EXPECT_EQ(sprite(s), "sandwich");
  EXPECT_TRUE(draggable(s));
  drag_item(s, bubble()->child(1)->position());
  h->step();
  EXPECT_FALSE(level->helper);
}

TEST_F(PlayByPointer, ATwoItemOrderIsServedItemByItemInEitherOrder) {
  for (bool second_first : {false, true}) {
    start_with_order(1, [](stage::Prefs& p) { p.set("Coins", 5); });
    order_sprites("burger/sandwich", "burger/shuwarma");
    Object* sandwich = make_sandwich("Burger_Plate");
    Object* shawarma = make_shawarma("Bread_Plate");
    int matches = match_sounds(), particles = particle_plays();
    if (second_first) {
      drag_item(shawarma, bubble()->child(2)->position());
      h->step();
      ASSERT_EQ(bubble()->child_count(), 2);
      EXPECT_EQ(sprite(bubble()->child(1)), "sandwich");  // the one left is item 1 now
      drag_item(sandwich, bubble()->child(1)->position());
    } else {
      drag_item(sandwich, bubble()->child(1)->position());
      h->step();
      ASSERT_EQ(bubble()->child_count(), 2);
      EXPECT_EQ(sprite(bubble()->child(1)), "shuwarma");
      drag_item(shawarma, bubble()->child(1)->position());
    }
    h->step();
    EXPECT_FALSE(level->helper) << second_first;
    EXPECT_TRUE(h->logged("order2complete"));
    EXPECT_EQ(match_sounds(), matches + 2) << second_first;
    EXPECT_EQ(particle_plays(), particles);  // it only moves
    EXPECT_EQ(sprite(coin_holder()->child(0)), "15");
    EXPECT_EQ(collect_coin(), 25) << second_first;
  }
}

TEST_F(PlayByPointer, AProductOnAnOrderThatDiffersSnapsBackAndPulsesAgain) {
  start_with_order(0);
  order_sprites("burger/sandwich");
  Object* burger = make_burger("Burger_Plate");
  Vec3 rest = burger->position();
  int leaves = leave_sounds();
  drag_item(burger, bubble()->child(1)->position(), 10, false);
  EXPECT_EQ(order(burger), 20);  // drawn on top while held
  EXPECT_FALSE(pulsing(burger));
  h->release();
  h->step();
  EXPECT_EQ(leave_sounds(), leaves + 1);
  EXPECT_EQ(bubble()->child_count(), 2);  // not served
  EXPECT_NEAR(burger->position().x, rest.x, 1e-5);
  EXPECT_NEAR(burger->position().y, rest.y, 1e-5);
  EXPECT_EQ(order(burger), 6);
  EXPECT_TRUE(pulsing(burger));
  EXPECT_TRUE(draggable(burger));
  EXPECT_EQ(burger->get<Level1Drag>()->counter1, 0);
}

// A drop comes in the first step in which the item's position (the pointer plus the grab
// offset) lies strictly inside the target, not where the pointer is.
TEST_F(PlayByPointer, ADropComesOnEntryOfTheItemsPositionNotThePointers) {
  for (float grab_dx : {0.0f, 0.3f}) {
    start(1);
    h->step();
    press_button("Bun_Bowl");
    fry("pan-chicken");
    Object* patty = slot("Petty_Pan", 0);
    Object* bun = slot("Burger_Plate", 0);
    stage::Bounds b = bounds_of(bun);
    float y = (b.min.y + b.max.y) / 2;
    ASSERT_TRUE(h->press(patty->position() + Vec3{grab_dx, 0, 0}));
    // The item just left of the bun's left bound (with the grab, the pointer is inside).
    ASSERT_TRUE(h->move(Vec3{b.min.x - 0.002f + grab_dx, y, 0}));
    EXPECT_NEAR(patty->position().x, b.min.x - 0.002f, 1e-3) << grab_dx;
    EXPECT_TRUE(shown(patty)) << grab_dx;
    EXPECT_EQ(sprite(bun), "1");
    ASSERT_TRUE(h->move(Vec3{b.min.x + 0.002f + grab_dx, y, 0}));
    EXPECT_FALSE(shown(patty)) << grab_dx;  // dropped in this step
    EXPECT_EQ(sprite(bun), "3");
    h->release();
  }
}

TEST_F(PlayByPointer, AfterADropTheReleaseDoesNothing) {
  h->step();
  press_button("Bun_Bowl");
  fry("pan-chicken");
  Object* patty = slot("Petty_Pan", 0);
  Vec3 home = patty->position();
  int leaves = leave_sounds();
  drag_item(patty, slot("Burger_Plate", 0)->position());
  h->step();
  EXPECT_EQ(leave_sounds(), leaves);
  EXPECT_NEAR(patty->position().x, home.x, 1e-5);
  EXPECT_FALSE(shown(patty));
  EXPECT_EQ(sprite(patty), "pan-chicken");
  EXPECT_FALSE(pulsing(patty));
  EXPECT_FALSE(draggable(patty));
  EXPECT_EQ(patty->get<stage::BoxCollider>(), nullptr);

  // The fruit bowl stays where the pour takes it, drawn on top, the drop zone hidden.
  Object* bowl = h->find("Mango_Bowl");
  drag_item(bowl, kDropZone);
  h->seconds(0.5);
  EXPECT_EQ(leave_sounds(), leaves);
  EXPECT_FALSE(level->m_ind->active_self());
  EXPECT_GT(bowl->position().y, 1.5f);
  EXPECT_EQ(order(bowl), 15);
  EXPECT_NE(bowl->get<stage::BoxCollider>(), nullptr);  // the bowl keeps its collider
}

TEST_F(PlayByPointer, TheFruitBowlShowsTheDropZoneOnlyWhileHeld) {
  h->step();
  Object* bowl = h->find("Mango_Bowl");
  Vec3 rest = bowl->position();
  drag_item(bowl, {-2, 1.5f, 0}, 5, false);
  EXPECT_TRUE(level->m_ind->active_self());
  EXPECT_EQ(order(bowl), 15);
  EXPECT_EQ(order(bowl->child(0)), 17);
  EXPECT_EQ(order(bowl->child(2)), 16);
  h->release();
  EXPECT_FALSE(level->m_ind->active_self());
  EXPECT_EQ(order(bowl), 5);
  EXPECT_EQ(order(bowl->child(0)), 7);
  EXPECT_EQ(order(bowl->child(1)), 6);
  EXPECT_NEAR(bowl->position().x, rest.x, 1e-5);
  EXPECT_TRUE(draggable(bowl));
}

// Two ordered items made to lie on one another: a single drop still serves one of them.
TEST_F(PlayByPointer, OneDropServesAtMostOneOrderedItem) {
  for (bool glass : {false, true}) {
    start_with_order(1);
    const char* sprite_path = glass ? "burger/juice" : "burger/4";
    order_sprites(sprite_path, sprite_path);
    bubble()->child(2)->set_local_position(bubble()->child(1)->local_position());
    Object* product = glass ? make_juice() : make_burger("Burger_Plate");
    ASSERT_NE(product, nullptr);
    int matches = match_sounds();
    drag_item(product, bubble()->child(1)->position());
    h->step();
    EXPECT_EQ(bubble()->child_count(), 2) << glass;
    EXPECT_EQ(match_sounds(), matches + 1) << glass;
    EXPECT_TRUE(level->helper);
  }
}

// A serve takes an ordered item that is really there: not one already served in this frame,
// and nothing once the order is closed.
TEST_F(PlayByPointer, AServeNeedsAnOpenOrderThatStillHoldsTheItem) {
  start_with_order(0);
  order_sprites("burger/juice");
  Object* glass = make_juice();
  ASSERT_NE(glass, nullptr);
  glass->add<Level1Drag>();  // a second drag component hears the same drag steps
  int matches = match_sounds();
  drag_item(glass, bubble()->child(1)->position());
  h->step();
  EXPECT_EQ(match_sounds(), matches + 1);
  EXPECT_FALSE(level->helper);

  // The next order is judged away before the burger reaches it.
  ASSERT_TRUE(until_order(4));
  order_sprites("burger/4", level->a == 1 ? "burger/4" : nullptr);
  Object* burger = make_burger("Burger_Plate");
  Vec3 at = bubble()->child(1)->position();
  for (int i = bubble()->child_count() - 1; i >= 1; --i) serve_item(i);
  h->step(2);
  ASSERT_EQ(customer()->child_count(), 1);
  int leaves = leave_sounds();
  drag_item(burger, at);
  h->step();
  EXPECT_EQ(leave_sounds(), leaves + 1);  // snapped back
  EXPECT_TRUE(shown(burger));
  EXPECT_EQ(sprite(burger), "4");
  EXPECT_TRUE(draggable(burger));
}

TEST_F(PlayByPointer, DragGivesAnObjectOneDragComponent) {
  h->step();
  Object* bowl = h->find("Mango_Bowl");
  level->drag(bowl);
  level->drag(bowl);
  EXPECT_EQ(bowl->get_all<Level1Drag>().size(), 1u);
  EXPECT_EQ(bowl->get_all<stage::BoxCollider>().size(), 1u);
  Object* patty_slot = slot("Petty_Pan", 0);
  level->drag(patty_slot);
  level->drag(patty_slot);
  EXPECT_EQ(patty_slot->get_all<Level1Drag>().size(), 1u);
  EXPECT_EQ(patty_slot->get_all<stage::BoxCollider>().size(), 1u);
}

}  // namespace
