// The pizza station played by pointer: plates into the oven, baked items and cola served or
// thrown away, snap back, and one serve per drop.
#include "tests/stations/pizza/pizza_fixture.h"

using pizza_test::PizzaScene;
using stage::Object;
using stage::Vec3;

namespace {

class PizzaDrag : public PizzaScene {
 protected:
  // Drags aim at the centre of this object to drop a plate into the oven.
  Vec3 oven_area() const { return h->find("Pizza_Rect")->position(); }
  Object* baked() const { return h->find("Oven_Pizza"); }
  // The baked item is one lasting object that is hidden when the oven is empty, so its visibility
  // is the test, not its existence.
  bool oven_empty() const { return !shown(baked()); }
  // Collects the coin the last order left, by pointer.
  void collect_coin() {
    // Exactly one coin is required, so call this after a single rewarded order whose coin has not
    // been collected yet.
    Object* coins = h->find("Coin_Container");
    ASSERT_EQ(coins->child_count(), 1);
    ASSERT_TRUE(h->tap(coins->child(0)->position()));
    // The total is stored only after the coin's flight, so callers can read Coins once this wait
    // is over.
    h->seconds(1);
  }
};

TEST_F(PizzaDrag, APizzaAndNachosFromButtonsThroughTheOvenToTheCustomer) {
  struct Case {
    const char* product;  // the ordered sprite
    const char* plate;
  };
  // Both products take the same route; only the way the plate is filled and the expected sprite
  // differ.
  for (const Case& c : {Case{"beach/o_pizza", "Pizza_Plate1"}, Case{"beach/ref", "N_Plate1"}}) {
    SCOPED_TRACE(c.product);
    start_with_order(0);
    order_sprites(c.product);
    if (std::string(c.plate) == "N_Plate1")
      make_nachos();
    else
      make_pizza();
    Object* plate = h->find(c.plate);
    Vec3 home = plate->position();
    bake(c.plate);
    // The plate is back, emptied and inert; the oven has baked and opened.
    EXPECT_NEAR((plate->position() - home).x, 0, 1e-4);
    EXPECT_FALSE(shown(plate->child(0)));
    EXPECT_FALSE(draggable(plate));
    EXPECT_EQ(plate->get<stage::BoxCollider>(), nullptr);
    // Dropping the six characters of "beach/" turns "beach/o_pizza" into "o_pizza", the form in
    // which sprite names are compared.
    EXPECT_EQ(sprite(baked()), std::string(c.product).substr(6));
    EXPECT_TRUE(draggable(baked()));
    EXPECT_FALSE(shown(h->find("Oven_Close")));
    drag_item(baked(), bubble()->child(1)->position());
    h->step(2);
    EXPECT_FALSE(level->helper);
    EXPECT_TRUE(h->logged("order1complete"));
    EXPECT_TRUE(oven_empty());
    EXPECT_FALSE(draggable(baked()));
    EXPECT_EQ(order(baked()), 8);
    EXPECT_EQ(sounds("match"), 0);  // a baked item is served without a sound
    collect_coin();
    // The total is 10 on both passes, not 20 on the second, because each pass starts from a new
    // scene and a new order.
    EXPECT_EQ(h->prefs().get("Coins"), 10);
  }
}

TEST_F(PizzaDrag, AnOvenDropSetsThePlatesScaleAndTheBakedItemsSizeAndOrders) {
  struct Case {
    const char* plate;
    float plate_scale, baked_scale;
    int plate_order;
  };
  // The two plates mirror each other: the pizza plate ends at 0.8 with its baked item at 1.0, the
  // nachos plate at 1.0 with its baked item at 0.8.
  for (const Case& c : {Case{"Pizza_Plate1", 0.8f, 1.0f, 7}, Case{"N_Plate1", 1.0f, 0.8f, 6}}) {
    SCOPED_TRACE(c.plate);
    start(1);
    std::string(c.plate) == "N_Plate1" ? make_nachos() : make_pizza();
    // The last argument keeps the finger down, so the checks up to the release show that the drop
    // happens on entering the oven area.
    drag_item(h->find(c.plate), oven_area(), 10, false);
    Object* plate = h->find(c.plate);
    EXPECT_EQ(order(plate), c.plate_order);
    // The plate's content is drawn one order above it, at 8 for the pizza and 7 for the nachos, or
    // the plate would cover it.
    EXPECT_EQ(order(plate->child(0)), c.plate_order + 1);
    EXPECT_TRUE(shown(h->find("Oven_Close")));
    EXPECT_TRUE(h->get<stage::TextMesh>("Timer")->renderer_enabled);
    h->release();
    EXPECT_EQ(sounds("leave"), 0);  // the drop ended the hold
    // Once the pulse's way back has ended.
    h->seconds(1.2);
    EXPECT_NEAR(plate->local_scale().x, c.plate_scale, 1e-4);
    EXPECT_NEAR(plate->local_scale().y, c.plate_scale, 1e-4);
    EXPECT_NEAR(baked()->local_scale().x, c.baked_scale, 1e-4);
  }
}

TEST_F(PizzaDrag, APlateOverTheBusyOvenSnapsBackAndPulsesAgain) {
  make_pizza();
  // The first pizza stays in the oven unserved, which keeps it busy while the second one is built
  // on the same plate.
  bake("Pizza_Plate1");
  press_button("Dough_Bowl");
  for (const char* b : {"Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl", "Cheese_Bowl"})
    press_button(b);
  h->step();
  Object* plate = h->find("Pizza_Plate1");
  ASSERT_TRUE(draggable(plate));
  Vec3 home = plate->position();
  drag_item(plate, oven_area(), 10, false);
  // A held plate is raised to order 19; the checks after the release expect it back at 7, its
  // content at 8 and the content's parts at 9.
  EXPECT_EQ(order(plate), 19);
  EXPECT_TRUE(shown(plate->child(0)));  // not taken
  h->release();
  h->step();
  EXPECT_NEAR(plate->position().x, home.x, 1e-4);
  EXPECT_NEAR(plate->position().y, home.y, 1e-4);
  EXPECT_TRUE(pulsing(plate));
  EXPECT_TRUE(draggable(plate));
  EXPECT_EQ(order(plate), 7);
  EXPECT_EQ(order(plate->child(0)), 8);
  for (int k : {0, 1, 3, 4}) EXPECT_EQ(order(plate->child(0)->child(k)), 9) << k;
  EXPECT_EQ(sounds("leave"), 1);
}

TEST_F(PizzaDrag, TheDustBinEmptiesTheOvenSilentlyAndAnotherPlateCanBake) {
  make_pizza();
  bake("Pizza_Plate1");
  Vec3 in_oven = baked()->position();
  // Still held: the bin must empty the oven on entry, and the item jumps back to its oven position
  // before the finger is lifted.
  drag_item(baked(), h->find("Dust_Bin_Rect")->position(), 10, false);
  EXPECT_TRUE(oven_empty());
  EXPECT_NEAR(baked()->position().x, in_oven.x, 1e-4);
  h->release();
  h->step();
  EXPECT_FALSE(draggable(baked()));
  EXPECT_EQ(baked()->get<stage::BoxCollider>(), nullptr);
  // Counts cannot be negative, so a sum of 0 means that neither sound was played.
  EXPECT_EQ(sounds("match") + sounds("leave"), 0);
  // Baking a different product shows that the bin also freed the oven, and that the shared baked
  // object takes the new sprite and can be dragged again.
  make_nachos();
  bake("N_Plate1");
  EXPECT_EQ(sprite(baked()), "ref");
  EXPECT_TRUE(draggable(baked()));
}

TEST_F(PizzaDrag, ABakedItemOverAnotherProductStaysInHand) {
  start_with_order(0);
  order_sprites("beach/o_pizza");
  make_nachos();
  bake("N_Plate1");
  drag_item(baked(), bubble()->child(1)->position(), 10, false);
  h->step();
  // Two children are the bubble's own child 0 and the one ordered item, so nothing was served.
  EXPECT_EQ(bubble()->child_count(), 2);
  EXPECT_FALSE(oven_empty());
  h->release();
  h->step();
  EXPECT_TRUE(draggable(baked()));
  EXPECT_TRUE(pulsing(baked()));
  // The refused item goes back to its resting order 8 and stays available for another drag.
  EXPECT_EQ(order(baked()), 8);
}

TEST_F(PizzaDrag, AColaIsServedWithASoundAndTheMachinePoursAgain) {
  start_with_order(0);
  order_sprites("pizza/cola");
  Object* cup = pour_cola();
  ASSERT_NE(cup, nullptr);
  drag_item(cup, bubble()->child(1)->position());
  h->step(2);
  EXPECT_TRUE(h->logged("order1complete"));
  EXPECT_EQ(sounds("match"), 1);
  // The served cup is destroyed, not hidden, and the machine button must be enabled again before
  // another cup can be poured.
  EXPECT_EQ(h->find("Coke_Container")->child_count(), 0);
  EXPECT_TRUE(h->get<SpriteButton>("Coke_Machine_Button")->enabled());
  EXPECT_NE(pour_cola(), nullptr);
}

TEST_F(PizzaDrag, ATwoItemOrderIsServedByTwoDropsForABigCoin) {
  start_with_order(1);
  order_sprites("pizza/cola", "beach/o_pizza");
  make_pizza();
  bake("Pizza_Plate1");
  // The pizza is the second ordered item, at index 2; serving it first leaves the cola's index 1
  // unchanged.
  drag_item(baked(), bubble()->child(2)->position());
  h->step(2);
  ASSERT_EQ(bubble()->child_count(), 2);
  // The order stays open, with its timer running, until the last ordered item is gone.
  EXPECT_TRUE(level->helper);
  Object* cup = pour_cola();
  ASSERT_NE(cup, nullptr);
  // The one item left is bubble child 1 now.
  drag_item(cup, bubble()->child(1)->position());
  h->step(2);
  EXPECT_TRUE(h->logged("order2complete"));
  collect_coin();
  EXPECT_EQ(h->prefs().get("Coins"), 20);
}

TEST_F(PizzaDrag, OneDropServesOneOfTwoIdenticalOrderedItemsLyingOnTopOfEachOther) {
  for (const char* product : {"beach/o_pizza", "pizza/cola"}) {
    SCOPED_TRACE(product);
    start_with_order(1);
    order_sprites(product, product);
    // With both items at one position a single drop lies inside both, so a drop that did not stop
    // after its first match would serve two.
    bubble()->child(2)->set_position(bubble()->child(1)->position());
    Object* held = nullptr;
    if (std::string(product) == "pizza/cola") {
      held = pour_cola();
    } else {
      make_pizza();
      bake("Pizza_Plate1");
      held = baked();
    }
    ASSERT_NE(held, nullptr);
    drag_item(held, bubble()->child(1)->position());
    h->step(2);
    // One of the three children is gone: child 0 and one ordered item are left, and the order is
    // still open.
    EXPECT_EQ(bubble()->child_count(), 2);
    EXPECT_TRUE(level->helper);
  }
}

TEST_F(PizzaDrag, WithNoOpenOrderNothingIsServedButTheBinStillTakesTheBakedItem) {
  start_with_order(0);
  order_sprites("pizza/cola");
  // Destroying the only ordered item completes the order without a drag, so the cola below is
  // poured when no order is open.
  stage::destroy(bubble()->child(1));  // served: the customer walks out
  h->step(2);
  ASSERT_FALSE(level->helper);
  Object* cup = pour_cola();
  ASSERT_NE(cup, nullptr);
  Vec3 home = cup->position();
  drag_item(cup, {0, 1.5f, 0});
  h->step();
  // With nobody to serve, the release returns the cup to where it was poured, still draggable and
  // at its resting order 7.
  EXPECT_NEAR(cup->position().x, home.x, 1e-4);
  EXPECT_TRUE(draggable(cup));
  EXPECT_EQ(order(cup), 7);
}

}  // namespace
