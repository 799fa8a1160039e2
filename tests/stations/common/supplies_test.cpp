// Copies into holders, self-refilling holders and machine buttons on a small scene.
#include "stations/common/Supplies.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"

using stage::Object;

namespace {

// Checks the supply functions by their effect on a scene built in code: an unseen template
// "Bottle" at (-3, -3) and an empty "Bottle_Slot" at (1, 1). The tests name these objects in a
// spec, then look at the holder's children, the copy's place and renderer, and the log. Refilling
// also depends on frames, so that test steps the harness between destroying a bottle and asking
// again.
class Supplies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene_json(R"({ "objects": [] })"));
    Object* tmpl = stage::create_object("Bottle");
    tmpl->add<stage::SpriteRenderer>();
    item::set_sprite(tmpl, "burger/juice");
    item::set_renderer(tmpl, false);  // templates stay unseen
    tmpl->set_position({-3, -3, 0});
    // Off the origin, so that a place in the world and the same place inside the holder give
    // different results.
    holder = stage::create_object("Bottle_Slot");
    holder->set_position({1, 1, 0});
  }
  static bool renderer_on(const Object* o) { return o->get<stage::SpriteRenderer>()->enabled(); }

  stage::testing::Harness h;
  Object* holder = nullptr;
};

TEST_F(Supplies, ACopyGoesIntoItsHolderAtTheAskedPlaceAndShows) {
  struct Case {
    supply::Place place;
    stage::Vec3 world;
  };
  const Case cases[] = {
      {supply::Place::Kept, {-3, -3, 0}},
      {supply::Place::WorldFirst, {2, 3, 0}},
      {supply::Place::LocalAfter, {3, 4, 0}},  // (2, 3) inside the holder at (1, 1)
  };
  // The copies are not removed between cases, which is why the holder ends with three children.
  for (const Case& c : cases) {
    Object* copy = supply::copy_into(
        {.tmpl = "Bottle", .holder = "Bottle_Slot", .place = c.place, .at = {2, 3, 0}});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_NEAR(copy->position().x, c.world.x, 1e-5) << static_cast<int>(c.place);
    EXPECT_NEAR(copy->position().y, c.world.y, 1e-5) << static_cast<int>(c.place);
    // The template's renderer is off, so the copy's must have been switched on separately.
    EXPECT_TRUE(renderer_on(copy));
    // The sprite was set as "burger/juice"; the name comes back without the part before the slash.
    EXPECT_EQ(item::sprite_name(copy), "juice");
  }
  EXPECT_FALSE(renderer_on(h.find("Bottle")));
  EXPECT_EQ(holder->child_count(), 3);
}

TEST_F(Supplies, AnEmptiedHolderRefillsInTheNextFrameAndAFullOneIsLeftAlone) {
  const supply::CopySpec spec{.tmpl = "Bottle",
                              .holder = "Bottle_Slot",
                              .place = supply::Place::LocalAfter,
                              .at = {0.5f, -0.5f, 0}};
  Object* bottle = supply::refill_if_empty(spec);
  ASSERT_NE(bottle, nullptr);
  EXPECT_EQ(bottle->parent(), holder);
  EXPECT_EQ(supply::refill_if_empty(spec), nullptr);
  EXPECT_EQ(holder->child_count(), 1);

  stage::destroy(bottle);                             // served
  EXPECT_EQ(supply::refill_if_empty(spec), nullptr);  // it counts until the frame ends
  // Ends the frame, after which the destroyed bottle no longer counts as a child.
  h.step();
  Object* fresh = supply::refill_if_empty(spec);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(holder->child_count(), 1);
  EXPECT_NEAR(fresh->local_position().x, 0.5f, 1e-5);
  EXPECT_NEAR(fresh->local_position().y, -0.5f, 1e-5);
  EXPECT_TRUE(renderer_on(fresh));
}

TEST_F(Supplies, MissingObjectsMakeNoCopyAndNameTheMissingObject) {
  // Each call has just one wrong name, so the logged line shows which lookup failed.
  EXPECT_EQ(supply::copy_into({.tmpl = "Nothing", .holder = "Bottle_Slot"}), nullptr);
  EXPECT_TRUE(h.logged("supplies: no object named 'Nothing'"));
  EXPECT_EQ(supply::refill_if_empty({.tmpl = "Bottle", .holder = "No_Slot"}), nullptr);
  EXPECT_TRUE(h.logged("supplies: no object named 'No_Slot'"));
  EXPECT_EQ(holder->child_count(), 0);
}

TEST_F(Supplies, AMachineButtonIsSwitchedOnAndOff) {
  Object* button = stage::create_object("Machine");
  auto* b = button->add<SpriteButton>();
  supply::set_button("Machine", false);
  EXPECT_FALSE(b->enabled());
  // The button was left off just above, so this passes only if the call really changes it.
  supply::set_button("Machine", true);
  EXPECT_TRUE(b->enabled());
  // The object exists here, so the message is about the component and not about a missing name.
  supply::set_button("Bottle_Slot", true);  // no button there
  EXPECT_TRUE(h.logged("supplies: 'Bottle_Slot' has no SpriteButton"));
}

}  // namespace
