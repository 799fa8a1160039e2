// The beach supplies from their buttons to the ready item, on the real scene by pointer: the
// popcorn machine, the ice-cream glass that refills its holder, the juice machine.
#include "tests/stations/beach/beach_fixture.h"

using beach_test::BeachScene;
using beach_test::kBowlAt;
using beach_test::kDropZone;
using beach_test::kGlassArea;
using stage::Object;

namespace {

class BeachSupplies : public BeachScene {
 protected:
  bool button_on(const char* name) const { return h->get<SpriteButton>(name)->enabled(); }
};

TEST_F(BeachSupplies, ACupIsPlacedPoppedOnceAndThenPulsesAndCanBeDragged) {
  EXPECT_FALSE(button_on("Pop_Machine_Button"));  // nothing to pop yet
  press_button("Cup_Button");
  h->seconds(0.12);
  Object* cup = only_child("Pop_Corn_Container");
  ASSERT_NE(cup, nullptr);
  EXPECT_TRUE(cup->get<stage::SpriteRenderer>()->enabled());
  EXPECT_EQ(sprite(cup), "cup");
  EXPECT_TRUE(pulsing(h->find("Pop_Machine_Button")));
  EXPECT_FALSE(button_on("Pop_Machine_Button"));
  h->seconds(0.35);
  EXPECT_NEAR(cup->position().x, 4.279f, 1e-4);
  EXPECT_NEAR(cup->position().y, -0.14f, 1e-4);
  EXPECT_TRUE(button_on("Pop_Machine_Button"));
  EXPECT_EQ(drags(cup), 0);  // an unpopped cup cannot be dragged

  // A second cup press while a cup waits does nothing.
  press_button("Cup_Button");
  h->seconds(0.2);
  EXPECT_EQ(h->find("Pop_Corn_Container")->child_count(), 1);

  int machine = sounds("machine");
  press_button("Pop_Machine_Button");
  EXPECT_FALSE(button_on("Pop_Machine_Button"));
  EXPECT_EQ(sprite(h->find("Pop_Machine_Button")), "ready");
  EXPECT_EQ(sounds("machine"), machine + 1);
  EXPECT_TRUE(h->get<stage::ParticleSystem>("PopCorn_Particle")->is_playing());
  h->seconds(1.55);
  EXPECT_EQ(sprite(cup), "00");
  EXPECT_FALSE(h->get<stage::ParticleSystem>("PopCorn_Particle")->is_playing());
  EXPECT_EQ(sprite(h->find("Pop_Machine_Button")), "getting ready");
  EXPECT_EQ(drags(cup), 0);
  h->seconds(0.25);
  EXPECT_EQ(drags(cup), 1);
  EXPECT_TRUE(pulsing(cup));
  EXPECT_FALSE(button_on("Pop_Machine_Button"));  // stays off until the next cup
}

TEST_F(BeachSupplies, ThePopcornMachineButtonStopsPulsingAtItsPressAndStaysAtItsOwnScale) {
  Object* button = h->find("Pop_Machine_Button");
  const stage::Vec3 rest = button->local_scale();
  press_button("Cup_Button");
  h->seconds(0.5);
  ASSERT_TRUE(pulsing(button));
  press_button("Pop_Machine_Button");
  EXPECT_FALSE(pulsing(button));
  // Once its press has sprung back, through the popping and after it: still, at its own
  // scale (a pulse would swell it by a tenth).
  h->seconds(0.8);
  for (int i = 0; i < 20; ++i) {
    h->seconds(0.1);
    EXPECT_FALSE(pulsing(button));
    EXPECT_NEAR(button->local_scale().x, rest.x, 2e-3);
    EXPECT_NEAR(button->local_scale().y, rest.y, 2e-3);
  }
}

TEST_F(BeachSupplies, TheIceGlassBouncesInAndIsDraggableOnlyWithBothScoops) {
  h->step();
  Object* glass = only_child("Glass1_Container");
  ASSERT_NE(glass, nullptr);
  EXPECT_NEAR(glass->position().x, 0.05f, 1e-4);
  EXPECT_NEAR(glass->position().y, -1.75f, 1e-4);
  EXPECT_LT(glass->local_scale().x, 1.0f);
  h->seconds(1.05);
  EXPECT_FLOAT_EQ(glass->local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(glass->local_scale().y, 1.0f);

  spoon_through({kBowlAt[1], kGlassArea});
  h->seconds(0.5);
  EXPECT_TRUE(shown(glass->child(1)));
  EXPECT_EQ(sprite(glass->child(1)), "002");
  EXPECT_EQ(drags(glass), 0);  // one scoop: not ready

  spoon_through({kBowlAt[3], kGlassArea});
  EXPECT_EQ(sprite(glass->child(2)), "004");
  h->seconds(1);
  EXPECT_EQ(drags(glass), 1);  // once, however many frames pass
  EXPECT_TRUE(pulsing(glass));
  EXPECT_EQ(h->find("Glass2_Container")->child_count(), 0);
}

TEST_F(BeachSupplies, TheJuiceMachineMakesOneGlassPerPourAndTheBowlWaitsForTheServe) {
  Object* bowl = h->find("Mango_Bowl");
  EXPECT_FALSE(button_on("Machine_Button"));
  drag_item(bowl, kDropZone);
  EXPECT_EQ(drags(bowl), 0);
  h->seconds(3.9);
  EXPECT_NEAR(bowl->position().x, -4.211f, 1e-3);
  EXPECT_NEAR(bowl->position().y, -0.047f, 1e-3);
  EXPECT_EQ(order(bowl), 10);
  EXPECT_EQ(order(bowl->child(0)), 13);
  EXPECT_TRUE(button_on("Machine_Button"));
  press_button("Machine_Button");
  EXPECT_FALSE(button_on("Machine_Button"));
  h->seconds(1.3);
  Object* glass = only_child("Glass_Container");
  ASSERT_NE(glass, nullptr);
  EXPECT_NEAR(glass->position().x, -3.314f, 1e-4);
  EXPECT_NEAR(glass->position().y, 0.194f, 1e-4);
  EXPECT_EQ(drags(glass), 1);
  EXPECT_TRUE(pulsing(glass));
  h->seconds(2);
  EXPECT_EQ(drags(bowl), 0);  // until a juice glass is served
}

TEST_F(BeachSupplies, ASecondDropWhileThePourRunsBringsNoSecondPour) {
  // The bowl is made draggable again by hand while it pours (as a second drag component
  // would): its drop is ignored and the machine still offers one glass.
  Object* bowl = h->find("Mango_Bowl");
  int juice = sounds("juice");
  drag_item(bowl, kDropZone);
  h->seconds(0.3);
  level->juice_glass_served();
  ASSERT_EQ(drags(bowl), 1);
  drag_item(bowl, kDropZone);
  h->seconds(3.5);
  EXPECT_EQ(sounds("juice"), juice + 1);  // one pour
  press_button("Machine_Button");
  h->seconds(1.3);
  EXPECT_EQ(h->find("Glass_Container")->child_count(), 1);
  press_button("Machine_Button");  // off since its press: nothing
  h->seconds(1.3);
  EXPECT_EQ(h->find("Glass_Container")->child_count(), 1);
}

TEST_F(BeachSupplies, DragTwiceOnOneObjectGivesOneComponent) {
  Object* spoon = h->find("Spoon");
  Object* bowl = h->find("Mango_Bowl");
  h->step();
  level->drag(spoon);
  level->drag(bowl);
  level->juice_glass_served();
  h->step();
  EXPECT_EQ(drags(spoon), 1);
  EXPECT_EQ(drags(bowl), 1);
}

}  // namespace
