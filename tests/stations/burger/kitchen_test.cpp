// The burger kitchen on the real scene: the tray, the pans, the plates and their bowls.
#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Object;

namespace {

const char* const kPans[] = {"Petty_Pan", "Bread_Pan", "Shawarma_Pan", "Extra_Pan"};
const char* const kPlates[] = {"Burger_Plate", "Bread_Plate", "Shawarma_Plate", "Extra_Plate"};

// Every pan slot as "shown:sprite", to see that a press changed nothing.
std::string pans_state(stage::testing::Harness& h) {
  std::string out;
  for (const char* pan : kPans)
    for (int i = 0; i < 3; ++i) {
      Object* o = h.find(pan)->child(i);
      out += std::to_string(item::shown(o)) + ":" + item::sprite_name(o) + " ";
    }
  return out;
}

struct FryCase {
  const char* tray_item;
  int slot;                          // the pan slot of its kind
  std::vector<const char*> sprites;  // the sprite 0.25, 0.75 and 1.25 s after the press
  const char* cooked;
};

TEST_F(KitchenScene, EachTrayItemFriesInTheFirstPanAndIsReadyAfterOneAndAHalfSeconds) {
  const FryCase cases[] = {
      {"pan-chicken", 0, {"pan-chicken", "003", "001"}, "002"},
      {"7", 1, {"7", "7", "7"}, "8"},
      {"bread", 2, {"bread", "bread", "bread"}, "10"},
  };
  for (const FryCase& c : cases) {
    start(1);
    h->step();
    press_button(c.tray_item);
    Object* s = slot("Petty_Pan", c.slot);
    EXPECT_TRUE(shown(s)) << c.tray_item;
    EXPECT_EQ(pan_item("Bread_Pan"), nullptr);
    for (size_t k = 0; k < c.sprites.size(); ++k) {
      h->seconds(k == 0 ? 0.25 : 0.5);
      EXPECT_EQ(sprite(s), c.sprites[k]) << c.tray_item << " " << k;
    }
    // Not ready a moment before 1.5 s; ready and pulsing right after.
    h->seconds(0.15);
    EXPECT_FALSE(draggable(s)) << c.tray_item;
    h->seconds(0.2);
    EXPECT_EQ(sprite(s), c.cooked);
    EXPECT_TRUE(draggable(s)) << c.tray_item;
    EXPECT_TRUE(pulsing(s)) << c.tray_item;
    EXPECT_NE(s->get<stage::BoxCollider>(), nullptr);
    EXPECT_EQ(h->find("Petty_Container")->child_count(), 0);  // the tray copy lived 0.1 s
  }
}

TEST_F(KitchenScene, PressesFillThePansInOrderAndAFifthChangesNothing) {
  h->step();
  press_button("7");  // "Petty_Pan" is busy: the patty goes to the next pan
  press_button("pan-chicken");
  EXPECT_TRUE(shown(slot("Petty_Pan", 1)));
  EXPECT_TRUE(shown(slot("Bread_Pan", 0)));
  press_button("bread");
  press_button("pan-chicken");
  EXPECT_TRUE(shown(slot("Shawarma_Pan", 2)));
  EXPECT_TRUE(shown(slot("Extra_Pan", 0)));
  h->seconds(2);
  std::string before = pans_state(*h);
  press_button("bread");
  h->seconds(2);
  EXPECT_EQ(pans_state(*h), before);
  EXPECT_EQ(h->find("Petty_Container")->child_count(), 0);
}

TEST_F(KitchenScene, ACookedItemLetGoAwayFromThePlatesPulsesAgainAndCanBeDraggedAgain) {
  h->step();
  fry("pan-chicken");
  Object* patty = slot("Petty_Pan", 0);
  stage::Vec3 home = patty->position();
  for (int round = 0; round < 2; ++round) {
    int picks = h->audio_count(stage::AudioEvent::Kind::Play, "pick");
    drag_item(patty, {0, 1.8f, 0}, 6, false);
    EXPECT_NEAR(patty->position().y, 1.8f, 1e-3) << round;  // it follows the pointer
    EXPECT_FALSE(pulsing(patty));
    h->release();
    h->step();
    EXPECT_EQ(h->audio_count(stage::AudioEvent::Kind::Play, "pick"), picks + 1);
    EXPECT_NEAR(patty->position().x, home.x, 1e-5);
    EXPECT_NEAR(patty->position().y, home.y, 1e-5);
    EXPECT_TRUE(pulsing(patty)) << round;
    EXPECT_TRUE(draggable(patty)) << round;
    h->seconds(2);
    EXPECT_EQ(sprite(patty), "002");  // the frying does not start again
  }
}

// A pan's sequence that waits after its patty may meet a new item in the same pan: the item
// must be fried once, by its own sequence, and a slot emptied meanwhile must stay at rest.
TEST_F(KitchenScene, AFryingSequenceLeavesASlotThatWasRefilledOrEmptiedAlone) {
  h->step();
  press_button("Bun_Bowl");
  press_button("pan-chicken");
  h->seconds(1.55);
  Object* patty = slot("Petty_Pan", 0);
  ASSERT_TRUE(draggable(patty));
  drag_item(patty, slot("Burger_Plate", 0)->position(), 6);
  ASSERT_EQ(sprite(slot("Burger_Plate", 0)), "3");
  // "Petty_Pan" is empty while its sequence still waits; shawarma meat goes in at child 1.
  h->seconds(0.55);
  press_button("7");
  Object* meat = slot("Petty_Pan", 1);
  ASSERT_TRUE(shown(meat));
  // The older sequence reaches the meat first; take it to a plate at once.
  for (int i = 0; i < 120 && !draggable(meat); ++i) h->step();
  ASSERT_EQ(sprite(meat), "8");
  drag_item(meat, slot("Bread_Plate", 1)->position(), 4);
  ASSERT_EQ(order(slot("Bread_Plate", 1)), 6);
  h->seconds(1);
  EXPECT_FALSE(shown(meat));
  EXPECT_EQ(sprite(meat), "7");
  EXPECT_FALSE(draggable(meat));
  EXPECT_FALSE(pulsing(meat));
  // The pan takes and fries the next item as usual.
  press_button("7");
  h->seconds(1.6);
  EXPECT_TRUE(shown(meat));
  EXPECT_EQ(sprite(meat), "8");
  EXPECT_TRUE(draggable(meat));
}

TEST_F(KitchenScene, FourBunPressesFillFourPlatesAndAFifthChangesNothing) {
  h->step();
  for (const char* plate : kPlates) {
    press_button("Bun_Bowl");
    h->seconds(0.15);
    Object* bun = slot(plate, 0);
    EXPECT_TRUE(shown(bun)) << plate;
    EXPECT_EQ(sprite(bun), "1");
    EXPECT_FLOAT_EQ(bun->local_scale().x, 1.0f);
    EXPECT_FALSE(shown(slot(plate, 1)));
    EXPECT_FALSE(shown(slot(plate, 2)));
  }
  press_button("Bun_Bowl");
  h->seconds(0.3);
  for (const char* plate : kPlates) EXPECT_EQ(sprite(slot(plate, 0)), "1") << plate;
  EXPECT_EQ(h->find("Burger_Container")->child_count(), 0);
}

TEST_F(KitchenScene, TheSaladGoesOnTheFirstBunWithoutOneAndEachPressOnOne) {
  h->step();
  const char* start_sprites[] = {"burger/2", "burger/4", "burger/1", "burger/3"};
  for (int i = 0; i < 4; ++i) {
    item::set_sprite(slot(kPlates[i], 0), start_sprites[i]);
    item::show(slot(kPlates[i], 0), true);
  }
  press_button("Salad_Bowl");
  h->seconds(0.15);
  EXPECT_EQ(sprite(slot("Burger_Plate", 0)), "2");
  EXPECT_EQ(sprite(slot("Bread_Plate", 0)), "4");
  EXPECT_EQ(sprite(slot("Shawarma_Plate", 0)), "2");
  EXPECT_EQ(sprite(slot("Extra_Plate", 0)), "3");
  press_button("Salad_Bowl");
  h->seconds(0.15);
  EXPECT_EQ(sprite(slot("Extra_Plate", 0)), "4");
  std::string before;
  for (const char* plate : kPlates) before += sprite(slot(plate, 0));
  press_button("Salad_Bowl");
  h->seconds(0.15);
  std::string after;
  for (const char* plate : kPlates) after += sprite(slot(plate, 0));
  EXPECT_EQ(after, before);  // nothing left to dress
  EXPECT_EQ(level->counter1, 0);
}

TEST_F(KitchenScene, TwoQuickBunAndSaladPressesMakeTwoDressedBuns) {
  h->step();
  press_button("Bun_Bowl");
  stage::send(h->find("Level1"), "burger_bowl_btn");  // a second bun close behind the first
  h->seconds(0.25);
  ASSERT_TRUE(shown(slot("Bread_Plate", 0)));
  stage::send(h->find("Level1"), "burger_salad_btn1");
  h->step();
  stage::send(h->find("Level1"), "burger_salad_btn1");
  h->seconds(0.15);
  EXPECT_EQ(sprite(slot("Burger_Plate", 0)), "2");
  EXPECT_EQ(sprite(slot("Bread_Plate", 0)), "2");
}

TEST_F(KitchenScene, ABurgerIsFinishedInEitherOrderAndThenPulsesAndCanBeDragged) {
  for (bool salad_first : {true, false}) {
    start(1);
    h->step();
    press_button("Bun_Bowl");
    fry("pan-chicken");
    Object* bun = slot("Burger_Plate", 0);
    if (salad_first) {
      press_button("Salad_Bowl");
      h->seconds(0.15);
      EXPECT_EQ(sprite(bun), "2");
      drag_item(slot("Petty_Pan", 0), bun->position());
    } else {
      drag_item(slot("Petty_Pan", 0), bun->position());
      EXPECT_EQ(sprite(bun), "3");
      press_button("Salad_Bowl");
      // The salad routine runs after the per-frame check: draggable one frame after "4".
      while (sprite(bun) != "4" && h->world().clock().time < 10) h->step();
      EXPECT_FALSE(draggable(bun));
    }
    h->step();
    EXPECT_EQ(sprite(bun), "4") << salad_first;
    EXPECT_TRUE(draggable(bun)) << salad_first;
    EXPECT_TRUE(pulsing(bun)) << salad_first;
    EXPECT_EQ(order(bun), 6);
    // The patty's pan slot is back at rest.
    EXPECT_FALSE(shown(slot("Petty_Pan", 0)));
    EXPECT_EQ(sprite(slot("Petty_Pan", 0)), "pan-chicken");
  }
}

TEST_F(KitchenScene, EachShawarmaPressWrapsOneCommittedRollHoweverCloseThePresses) {
  for (int rolls : {1, 2}) {
    start(1);
    h->step();
    for (int i = 0; i < rolls; ++i) {
      fry("7");
      drag_item(cooked("8"), slot(kPlates[i], 1)->position());
      ASSERT_EQ(order(slot(kPlates[i], 1)), 6) << rolls;
    }
    press_button("Shawarma_Bowl");
    h->seconds(0.15);
    EXPECT_EQ(sprite(slot("Burger_Plate", 1)), "5");
    stage::send(h->find("Level1"), "shawarma_bowl_btn");  // during the first one's waits
    h->seconds(0.5);
    for (int i = 0; i < rolls; ++i) {
      Object* roll = slot(kPlates[i], 1);
      EXPECT_EQ(sprite(roll), "shuwarma") << rolls << " " << i;
      EXPECT_TRUE(draggable(roll));
      EXPECT_TRUE(pulsing(roll));
    }
    for (int i = rolls; i < 4; ++i) EXPECT_FALSE(shown(slot(kPlates[i], 1)));
    EXPECT_EQ(level->counter3, 0);
  }
}

TEST_F(KitchenScene, ASandwichIsToastOnAPlateAndTheSandwichBowl) {
  h->step();
  Object* s = make_sandwich("Burger_Plate");
  EXPECT_EQ(sprite(s), "sandwich");
  EXPECT_EQ(order(s), 6);
  EXPECT_TRUE(draggable(s));
  EXPECT_TRUE(pulsing(s));
  EXPECT_FALSE(shown(slot("Petty_Pan", 2)));  // the toast left its pan
  EXPECT_EQ(sprite(slot("Petty_Pan", 2)), "bread");
  // A second press finds no committed sandwich slot.
  press_button("Sandwich_Bowl");
  h->seconds(0.35);
  EXPECT_EQ(level->counter2, 0);
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(shown(slot(kPlates[i], 2)));
}

// A roll or sandwich slot shown only as a preview (a cooked item is held) holds nothing yet:
// its bowl must not make a product on the empty plate.
TEST_F(KitchenScene, ABowlLeavesAPreviewSlotAlone) {
  struct Case {
    const char* tray_item;
    const char* cooked;
    int slot;
    const char* message;
    const char* rest;
  };
  for (const Case& c : {Case{"bread", "10", 2, "sandwich_bowl_btn", "6"},
                        Case{"7", "8", 1, "shawarma_bowl_btn", "8"}}) {
    start(1);
    h->step();
    fry(c.tray_item);
    Object* held = cooked(c.cooked);
    ASSERT_TRUE(h->press(held->position()));
    Object* preview = slot("Burger_Plate", c.slot);
    ASSERT_TRUE(shown(preview)) << c.message;
    ASSERT_EQ(order(preview), -1);
    stage::send(h->find("Level1"), c.message);
    h->seconds(0.5);
    EXPECT_EQ(sprite(preview), c.rest) << c.message;
    EXPECT_FALSE(draggable(preview)) << c.message;
    h->release();
    EXPECT_FALSE(shown(preview)) << c.message;
    EXPECT_FLOAT_EQ(preview->local_scale().x, 0.0f);
  }
}

TEST_F(KitchenScene, TheCounterCopiesAreMadeOnceWhileTheirContainerHoldsOne) {
  struct Case {
    const char* message;
    const char* container;
    float x, y;
  };
  for (const Case& c : {Case{"double_bread_drag", "Double_Bread_Container", 0.74f, -0.41f},
                        Case{"shawarma_drag", "Baked_Shawarma_Container", 1.68f, -0.42f}}) {
    stage::send(h->find("Level1"), c.message);
    stage::send(h->find("Level1"), c.message);
    h->step();
    Object* holder = h->find(c.container);
    ASSERT_EQ(holder->child_count(), 1) << c.message;
    Object* copy = holder->child(0);
    EXPECT_NEAR(copy->position().x, c.x, 1e-5);
    EXPECT_NEAR(copy->position().y, c.y, 1e-5);
    EXPECT_TRUE(copy->get<stage::SpriteRenderer>()->enabled());
    EXPECT_FALSE(draggable(copy));
    EXPECT_EQ(level->container1.get(), copy);
  }
}

}  // namespace
