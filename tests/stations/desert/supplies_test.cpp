// The desert's supplies on scene 6: the juice machine with its longer pour, the bottle slots
// and the ice-cream glass slot that refill themselves, and the popcorn machine, a toy.
#include "tests/stations/desert/desert_fixture.h"

using desert_test::DesertScene;
using stage::Object;
using stage::Vec3;

namespace {

// Listed in the same order as the slots table in the bottle test, which pairs the two by index.
constexpr const char* kBottleSlots[] = {"Juice1_Container", "Juice2_Container", "Juice3_Container",
                                        "Juice4_Container"};

TEST_F(DesertScene, TheBowlAndTheSpoonCanBeDraggedFromTheStart) {
  h->step();
  EXPECT_TRUE(draggable(h->find("Mango_Bowl")));
  EXPECT_TRUE(draggable(h->find("Spoon")));
  // Both machine buttons start switched off: one waits for a pour, the other for a cup.
  EXPECT_FALSE(button_on("Machine_Button"));
  EXPECT_FALSE(button_on("Pop_Machine_Button"));
}

TEST_F(DesertScene, ThePourReadiesTheButtonAfterItsLongerRestAndOnePressFillsOneGlass) {
  h->step();
  Object* bowl = h->find("Mango_Bowl");
  // The last argument keeps the pointer down, so the hidden indicator shows that the bowl is
  // dropped on reaching it, before the release.
  drag_item(bowl, level->m_ind->position(), 1, false);  // dropped in this frame
  EXPECT_FALSE(level->m_ind->active_self());
  h->release();
  // The times noted below run one frame, 1/60 s, ahead of the sum of the waits: 1.5 + 1.75 gives
  // 3.25, noted as 3.27. Changing one wait shifts each later check.
  h->seconds(1.5);
  EXPECT_NEAR(bowl->position().x, -3.11f, 1e-3);
  EXPECT_NEAR(bowl->position().y, 2.76f, 1e-3);
  EXPECT_NEAR(bowl->euler().z, 75.19f, 0.01f);
  h->seconds(1.75);  // 3.27 s after the drop: not yet
  EXPECT_FALSE(pulsing(h->find("Machine_Button")));
  h->seconds(0.05);  // 3.32 s
  // The button starts to pulse between 3.27 and 3.32 s but takes presses only between 3.57 and
  // 3.62 s, so the two states are checked apart.
  EXPECT_TRUE(pulsing(h->find("Machine_Button")));
  EXPECT_EQ(order(bowl), 10);
  EXPECT_EQ(order(bowl->child(0)), 13);
  EXPECT_EQ(order(bowl->child(1)), 11);
  EXPECT_FALSE(button_on("Machine_Button"));
  h->seconds(0.25);  // 3.57 s
  EXPECT_FALSE(button_on("Machine_Button"));
  h->seconds(0.05);  // 3.62 s
  EXPECT_TRUE(button_on("Machine_Button"));
  EXPECT_FALSE(draggable(bowl));  // until its glass is served

  press_button("Machine_Button");
  EXPECT_FALSE(button_on("Machine_Button"));
  // Brackets the arrival of the glass: none at 1.1 s after the press, one at 1.2 s.
  h->seconds(1.1);
  EXPECT_EQ(h->find("Glass_Container")->child_count(), 0);
  h->seconds(0.1);
  Object* glass = holder_item("Glass_Container");
  ASSERT_NE(glass, nullptr);
  EXPECT_NEAR(glass->position().x, -3.306f, 1e-5);
  EXPECT_NEAR(glass->position().y, 0.2f, 1e-5);
  EXPECT_TRUE(pulsing(glass));
  EXPECT_TRUE(draggable(glass));
  EXPECT_EQ(sprite(h->find("Machine_Button")), "getting ready");
  h->seconds(1.1);
  EXPECT_FLOAT_EQ(h->find("Glass_Juice")->local_scale().y, 0.0f);  // sunk back
  EXPECT_FALSE(button_on("Machine_Button"));                       // one pour, one glass
  EXPECT_NEAR(bowl->position().x, -4.246f, 1e-4);
  EXPECT_NEAR(bowl->position().y, -0.084f, 1e-4);
}

TEST_F(DesertScene, APourWhileOneRunsAndAFillWhileAGlassWaitsChangeNothing) {
  h->step();
  drag_item(h->find("Mango_Bowl"), level->m_ind->position());
  // Calls the drop handler directly, so the second request arrives while the first pour runs,
  // whatever the pointer could reach.
  level->mango_bowl_drag();  // a second drop while the first pours
  // Just past the 3.62 s at which the test above finds the button switched on. The single juice
  // sound then shows that the second drop started no pour.
  h->seconds(3.7);
  EXPECT_EQ(sounds("juice"), 1);
  press_button("Machine_Button");
  h->seconds(1.3);
  ASSERT_NE(holder_item("Glass_Container"), nullptr);
  EXPECT_EQ(h->find("Glass_Container")->child_count(), 1);
  // The button is off by now, so the message goes straight to the level. The wait after it exceeds
  // the 1.2 s a fill takes, so a second glass would have shown up.
  stage::send(level->object(), "juice_btn");  // a press that reaches a machine with a glass
  h->seconds(1.5);
  EXPECT_EQ(h->find("Glass_Container")->child_count(), 1);
}

TEST_F(DesertScene, EachBottleSlotHoldsItsOwnLookAndRefillsTheFrameAfterItEmpties) {
  struct Slot {
    const char* look;
    // Relative to the holder, as it is compared with the bottle's local position.
    Vec3 at;
  };
  const Slot slots[] = {{"bottle_orange", {1.77f, -0.84f, 0}},
                        {"bottle_grape", {3.15f, -0.9f, 0}},
                        {"bottle_apple", {2.04f, -2.02f, 0}},
                        {"bottle_berry", {3.36f, -2.09f, 0}}};
  h->step();
  for (int i = 0; i < 4; ++i) {
    Object* holder = h->find(kBottleSlots[i]);
    ASSERT_EQ(holder->child_count(), 1) << i;
    Object* bottle = holder->child(0);
    EXPECT_EQ(sprite(bottle), slots[i].look);
    EXPECT_NEAR(bottle->local_position().x, slots[i].at.x, 1e-5);
    EXPECT_NEAR(bottle->local_position().y, slots[i].at.y, 1e-5);
    EXPECT_TRUE(bottle->get<stage::SpriteRenderer>()->enabled());
    EXPECT_TRUE(draggable(bottle));
    // Empties the holder without an order. The first step must still find it empty and the second
    // refilled; the new bottle is then read from the holder again, since the old pointer no longer
    // holds.
    stage::destroy(bottle);
    h->step();
    EXPECT_EQ(holder->child_count(), 0) << "refilled in the frame after it empties";
    h->step();
    ASSERT_EQ(holder->child_count(), 1);
    EXPECT_EQ(sprite(holder->child(0)), slots[i].look);
    EXPECT_TRUE(draggable(holder->child(0)));
  }
}

TEST_F(DesertScene, TheIceGlassGrowsInAndIsReadyOnlyOnceBothScoopsAreIn) {
  h->step();
  Object* glass = holder_item("Glass1_Container");
  ASSERT_NE(glass, nullptr);
  EXPECT_NEAR(glass->position().x, 0.07f, 1e-5);
  EXPECT_NEAR(glass->position().y, -1.74f, 1e-5);
  // Caught early in its growth, below half size; 1.05 s later it has reached full size, yet
  // without scoops it still cannot be dragged.
  EXPECT_LT(glass->local_scale().x, 0.5f);
  h->seconds(1.05);
  EXPECT_FLOAT_EQ(glass->local_scale().x, 1.0f);
  EXPECT_FALSE(draggable(glass));
  // Switches the scoop on directly instead of using the spoon, so only the glass's own readiness
  // check is tested. One scoop must not be enough.
  item::show(glass->child(1), true);
  h->step(2);
  EXPECT_FALSE(draggable(glass));
  EXPECT_FALSE(pulsing(glass));
  item::show(glass->child(2), true);
  h->step(2);
  EXPECT_TRUE(draggable(glass));
  // Two frames have passed with both scoops in, so a check that added its components each frame
  // would leave two of each here.
  EXPECT_EQ(glass->get_all<ScaleBtnEffect>().size(), 1u);  // once, not every frame
  EXPECT_EQ(glass->get_all<Level3Drag>().size(), 1u);
  EXPECT_EQ(h->find("Glass2_Container")->child_count(), 0);
}

TEST_F(DesertScene, ThePopcornMachinePopsOneCupPerVisit) {
  h->step();
  press_button("Cup_Stack");
  // Leaves time for the cup to reach its place, where the popcorn button switches on. The same
  // wait after the second press would reveal an extra cup.
  h->seconds(0.4);
  Object* cups = h->find("Pop_Corn_Container");
  ASSERT_EQ(cups->child_count(), 1);
  Object* cup = cups->child(0);
  EXPECT_NEAR(cup->local_position().x, 4.324f, 1e-4);
  EXPECT_NEAR(cup->local_position().y, -1.144f, 1e-4);
  EXPECT_TRUE(button_on("Pop_Machine_Button"));
  EXPECT_TRUE(pulsing(h->find("Pop_Machine_Button")));
  press_button("Cup_Stack");  // a cup is there: no second one
  h->seconds(0.4);
  EXPECT_EQ(cups->child_count(), 1);

  press_button("Pop_Machine_Button");
  h->seconds(0.2);
  EXPECT_FALSE(button_on("Pop_Machine_Button"));
  EXPECT_TRUE(h->get<stage::ParticleSystem>("PopCorn_Particle")->is_playing());
  // By 1.8 s after the press the cup shows its popped sprite and can be dragged.
  h->seconds(1.6);
  EXPECT_EQ(sprite(cup), "00");
  EXPECT_TRUE(pulsing(cup));
  EXPECT_TRUE(draggable(cup));

  // No drop takes the popped cup, not even an open order: it comes back to its place.
  ASSERT_TRUE(until_order());
  Vec3 at = cup->position();
  // Aimed at the first ordered item, since child 0 is the timer. An order has to be open for this,
  // hence the wait for one above.
  drag_item(cup, bubble()->child(1)->position());
  h->step();
  EXPECT_NEAR(cup->position().x, at.x, 1e-5);
  EXPECT_EQ(cups->child_count(), 1);
  // The bin, which does take ice creams, must refuse the cup as well: it stays the only child and
  // returns to its old height.
  drag_item(cup, area("Dust_Bin_Rect"));
  h->step();
  EXPECT_EQ(cups->child_count(), 1);
  EXPECT_NEAR(cup->position().y, at.y, 1e-5);
}

}  // namespace
