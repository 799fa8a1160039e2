// The pizza kitchen in scene 7, by pointer: plates built by buttons, the topping alternation,
// complete plates pulsing, the baking timer and the cola machine's one cup.
#include <ostream>

#include "tests/stations/pizza/pizza_fixture.h"

using pizza_test::PizzaScene;
using stage::Object;

namespace {

// Child indices under a plate's base that count as toppings. Index 2 is left out, so
// toppings_shown never counts it and a test that cares must check child 2 itself.
constexpr int kToppings[] = {0, 1, 3, 4};

class PizzaKitchen : public PizzaScene {
 protected:
  Object* base(const char* plate) const { return part(plate, {0}); }
  Object* topping(const char* plate, int k) const { return part(plate, {0, k}); }
  // Adds shown() as 0 or 1 for each index in kToppings, so a bare plate gives 0 and a complete one
  // 4.
  int toppings_shown(const char* plate) const {
    int n = 0;
    for (int k : kToppings) n += shown(topping(plate, k));
    return n;
  }
};

TEST_F(PizzaKitchen, TheDoughBowlGivesPlateOneThenPlateTwoABaseThenNothing) {
  EXPECT_FALSE(shown(base("Pizza_Plate1")));
  EXPECT_FALSE(shown(base("Pizza_Plate2")));
  press_button("Dough_Bowl");
  EXPECT_TRUE(shown(base("Pizza_Plate1")));
  EXPECT_FALSE(shown(base("Pizza_Plate2")));
  press_button("Dough_Bowl");
  EXPECT_TRUE(shown(base("Pizza_Plate2")));
  // With both bases on, a third press must neither take one away nor put a topping on.
  press_button("Dough_Bowl");
  EXPECT_TRUE(shown(base("Pizza_Plate1")));
  EXPECT_TRUE(shown(base("Pizza_Plate2")));
  EXPECT_EQ(toppings_shown("Pizza_Plate1") + toppings_shown("Pizza_Plate2"), 0);
}

struct ToppingCase {
  const char* button;
  int topping;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToppingCase; otherwise a failing case prints as raw bytes.
void PrintTo(const ToppingCase& c, std::ostream* os) {
  *os << c.button << " adds topping " << c.topping;
}

class PizzaToppings : public PizzaKitchen, public ::testing::WithParamInterface<ToppingCase> {};

TEST_P(PizzaToppings, FirstPressTopsPlateOneTheNextPlateTwoAThirdNothing) {
  const ToppingCase& c = GetParam();
  press_button("Dough_Bowl");
  press_button("Dough_Bowl");
  press_button(c.button);
  EXPECT_TRUE(shown(topping("Pizza_Plate1", c.topping)));
  EXPECT_FALSE(shown(topping("Pizza_Plate2", c.topping)));
  press_button(c.button);
  EXPECT_TRUE(shown(topping("Pizza_Plate2", c.topping)));
  // Both plates have the topping by now. The counts of 1 below show that this press adds no other
  // topping and removes none.
  press_button(c.button);
  // Only that topping, on each plate, and child 2 never.
  EXPECT_EQ(toppings_shown("Pizza_Plate1"), 1);
  EXPECT_EQ(toppings_shown("Pizza_Plate2"), 1);
  EXPECT_FALSE(shown(topping("Pizza_Plate1", 2)));
}

TEST_P(PizzaToppings, APressWithoutABaseChangesNothing) {
  const ToppingCase& c = GetParam();
  press_button(c.button);
  press_button(c.button);
  EXPECT_FALSE(shown(topping("Pizza_Plate1", c.topping)));
  EXPECT_FALSE(shown(topping("Pizza_Plate2", c.topping)));
  // Its state stayed: the next press with two bases tops plate 1 first.
  press_button("Dough_Bowl");
  press_button("Dough_Bowl");
  press_button(c.button);
  EXPECT_TRUE(shown(topping("Pizza_Plate1", c.topping)));
  EXPECT_FALSE(shown(topping("Pizza_Plate2", c.topping)));
}

// Each bowl is paired with the child index it switches on. The button name becomes the test's
// suffix, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pizza, PizzaToppings,
                         ::testing::Values(ToppingCase{"Sauce_Bowl", 0},
                                           ToppingCase{"Mushroom_Bowl", 1},
                                           ToppingCase{"Pepper_Bowl", 3},
                                           ToppingCase{"Cheese_Bowl", 4}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(PizzaKitchen, APlatePulsesAndCanBeDraggedOnlyOnceAllFourToppingsAreOn) {
  press_button("Dough_Bowl");
  for (const char* b : {"Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl"}) press_button(b);
  // Gives the level a frame to react to three toppings, so the two false results below are not
  // just read too early.
  h->step();
  Object* plate = h->find("Pizza_Plate1");
  EXPECT_FALSE(pulsing(plate));
  EXPECT_FALSE(draggable(plate));
  press_button("Cheese_Bowl");
  h->step();
  EXPECT_TRUE(pulsing(plate));
  EXPECT_TRUE(draggable(plate));
  EXPECT_NE(plate->get<stage::BoxCollider>(), nullptr);
  EXPECT_FALSE(shown(topping("Pizza_Plate1", 2)));  // the base's child 2 plays no part
  // One pulse and one drag component, however many frames pass.
  h->seconds(0.5);
  // get_all is counted because a plain get would still succeed if a component were added again on
  // a later frame.
  EXPECT_EQ(plate->get_all<ScaleBtnEffect>().size(), 1u);
  EXPECT_EQ(plate->get_all<Level4Drag>().size(), 1u);
  EXPECT_FALSE(draggable(h->find("Pizza_Plate2")));
}

TEST_F(PizzaKitchen, BothPlatesAreBuiltByPressingEachToppingTwice) {
  press_button("Dough_Bowl");
  press_button("Dough_Bowl");
  // The first press of each pair tops plate 1 and the second plate 2, so the plates fill side by
  // side and both are complete after eight presses.
  for (const char* b : {"Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl", "Cheese_Bowl"}) {
    press_button(b);
    press_button(b);
  }
  h->step();
  EXPECT_TRUE(draggable(h->find("Pizza_Plate1")));
  EXPECT_TRUE(draggable(h->find("Pizza_Plate2")));
  EXPECT_TRUE(pulsing(h->find("Pizza_Plate2")));
}

TEST_F(PizzaKitchen, NachosTakeTheirPartsOnlyOnceTheChipsAreOn) {
  Object* nachos = part("N_Plate1", {0});
  for (const char* b : {"Ketchup_Bottle", "Nacho_Cheese_Bowl", "Olive_Bowl"}) press_button(b);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown(nachos->child(i))) << i;
  press_button("Chips_Bowl");
  EXPECT_TRUE(shown(nachos));
  press_button("Ketchup_Bottle");
  press_button("Nacho_Cheese_Bowl");
  h->step();
  // Two of the three parts are on here; the olives are what completes the plate.
  EXPECT_FALSE(draggable(h->find("N_Plate1")));
  press_button("Olive_Bowl");
  h->step();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown(nachos->child(i))) << i;
  EXPECT_TRUE(draggable(h->find("N_Plate1")));
  EXPECT_TRUE(pulsing(h->find("N_Plate1")));
}

TEST_F(PizzaKitchen, TheBakingTimerCountsToEightThenOpensTheOven) {
  auto* text = h->get<stage::TextMesh>("Timer");
  Object* door = h->find("Oven_Close");
  Object* baked = h->find("Oven_Pizza");
  EXPECT_FALSE(text->renderer_enabled);
  // The second pass proves that the count starts again at 0:00 instead of going on from 0:08.
  for (int bake = 0; bake < 2; ++bake) {
    // The timer is started directly, with no plate dragged in. The door is shown first, or finding
    // it hidden at the end would prove nothing.
    item::show(door, true);
    level->timer_f();
    EXPECT_TRUE(text->renderer_enabled);
    std::vector<std::string> seen;
    // The cap of 150 frames, 2.5 seconds at 60 a second, ends the loop if the timer never switches
    // off.
    for (int i = 0; i < 150 && text->renderer_enabled; ++i) {
      h->step();
      // Frames with an unchanged text collapse into one entry. The frame that switches the
      // renderer off is still recorded, as the loop tests the renderer only before stepping.
      if (seen.empty() || seen.back() != text->get_text()) seen.push_back(text->get_text());
    }
    // From the start at every bake: the text of the last bake's end first.
    std::vector<std::string> want = {"0:00", "0:01", "0:02", "0:03", "0:04",
                                     "0:05", "0:06", "0:07", "0:08"};
    // Nine counted texts plus the 0:00 the timer falls back to as it switches off make ten
    // entries.
    EXPECT_EQ(seen.size(), want.size() + 1) << bake;
    // Drops that closing 0:00, so only the count up is compared. A list that was too short is
    // padded with empty strings and still fails.
    seen.resize(want.size());
    EXPECT_EQ(seen, want) << bake;
    EXPECT_FALSE(text->renderer_enabled);
    EXPECT_EQ(text->get_text(), "0:00");
    EXPECT_FALSE(shown(door));
    EXPECT_TRUE(draggable(baked));
    EXPECT_TRUE(pulsing(baked));
    EXPECT_TRUE(h->get<stage::ParticleSystem>("Oven_Particle")->is_playing());
    // The second pass uses the same baked pointer, so the object has to outlive this call.
    level->dragdestroy(baked, true);
    h->step();
  }
}

TEST_F(PizzaKitchen, TheColaMachinePoursOneCupAndStaysOffWhileItWaits) {
  auto* button = h->get<SpriteButton>("Coke_Machine_Button");
  Object* fill = part("Coke", {1});
  press_button("Coke_Machine_Button");
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(sprite(h->find("Coke_Machine_Button")), "ready");
  EXPECT_EQ(sounds("juice"), 1);
  // press_button has already let 0.3 seconds pass, so the fill is read about 1.1 seconds into a
  // pour of 1.5, and the cup is looked for at about 1.9.
  h->seconds(0.8);
  EXPECT_GT(fill->local_scale().y, 0.2f);  // the fill grows while it pours
  EXPECT_EQ(h->find("Coke_Container")->child_count(), 0);
  h->seconds(0.8);
  Object* holder = h->find("Coke_Container");
  ASSERT_EQ(holder->child_count(), 1);
  Object* cup = holder->child(0);
  EXPECT_EQ(sprite(h->find("Coke_Machine_Button")), "getting ready");
  EXPECT_EQ(sounds("juice"), 2);
  EXPECT_TRUE(cup->get<stage::SpriteRenderer>()->enabled());
  EXPECT_TRUE(draggable(cup));
  EXPECT_TRUE(pulsing(cup));
  stage::Vec3 at = cup->local_position();
  EXPECT_NEAR(at.x, -3.41f, 1e-4);
  EXPECT_NEAR(at.y, -0.07f, 1e-4);
  // Pressed again while the cup waits: nothing, however long it waits.
  ASSERT_TRUE(h->tap("Coke_Machine_Button"));
  // A plain tap was used because press_button waits for the button's message, and none should
  // come. Three seconds is twice a pour, long enough for a second cup to appear.
  h->seconds(3);
  EXPECT_EQ(holder->child_count(), 1);
  EXPECT_EQ(sounds("juice"), 2);
  EXPECT_NEAR(fill->local_scale().y, 0.0f, 1e-3);
  EXPECT_FALSE(button->enabled());
}

TEST_F(PizzaKitchen, TheColaFillGrowsEvenlyOverOneAndAHalfSeconds) {
  Object* fill = part("Coke", {1});
  const float from = fill->local_scale().y;
  // Tapped directly, since press_button would use up 0.3 seconds of the pour before the measuring
  // starts.
  ASSERT_TRUE(h->tap("Coke_Machine_Button"));
  // Linear: half way up half way through; a quicker fill would be higher by then.
  const float halfway = value_after_start([&] { return fill->local_scale().y; }, from, 0.75);
  // From a start of 0 the expected value is 0.5. The fill gains 0.03 in 0.045 seconds, so the
  // tolerance allows under three frames; a one-second fill would read 0.75.
  EXPECT_NEAR(halfway, from + (1 - from) * 0.5f, 0.03f);
}

}  // namespace
