// The shared juice machine run on the burger kitchen with another station's numbers: the bowl
// rests in a later step than it starts back, and it comes back only when its glass is served.
#include "stations/common/JuiceMachine.h"
#include "stations/desert/DesertValues.h"
#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Object;

namespace {

// The desert's numbers: its bowl rests on the way home and is readied again on serving.
const station::JuiceValues& split_values() {
  return desert::juice();
}

class SharedJuiceMachine : public KitchenScene {
 protected:
  void SetUp() override {
    KitchenScene::SetUp();
    h->step();
    level->dragdestroy(bowl());  // as the drop into the machine does
    h->step();
  }
  Object* bowl() const { return h->find("Mango_Bowl"); }
  Object* button() const { return h->find("Machine_Button"); }
  bool button_on() const { return button()->get<SpriteButton>()->enabled(); }
};

TEST_F(SharedJuiceMachine, TheSplitRestStepReadiesTheButtonLaterAndASecondPourIsIgnored) {
  station::JuiceMachine m(*level, split_values());
  ASSERT_TRUE(m.begin_pour());
  level->start_routine(m.pour(), "pour");
  EXPECT_FALSE(m.begin_pour());  // a drop while it pours starts nothing
  EXPECT_TRUE(m.pouring());

  h->seconds(3.25);  // started back to rest at 2.8 s; rests at 3.3 s
  EXPECT_FALSE(pulsing(button()));
  EXPECT_NE(order(bowl()), 10);
  h->seconds(0.1);
  EXPECT_TRUE(pulsing(button()));
  EXPECT_EQ(order(bowl()), 10);
  EXPECT_EQ(order(bowl()->child(0)), 13);
  EXPECT_EQ(order(bowl()->child(1)), 11);
  EXPECT_EQ(order(bowl()->child(2)), 11);
  EXPECT_FALSE(button_on());
  // A drop now, of a bowl a pick had raised, starts nothing and puts it back at rest.
  item::set_sorting_order(bowl(), 15);
  EXPECT_FALSE(m.begin_pour());
  EXPECT_EQ(order(bowl()), 10);
  h->seconds(0.3);  // 3.65 s
  EXPECT_TRUE(button_on());
  EXPECT_FALSE(m.pouring());
  h->seconds(1);
  EXPECT_NEAR(bowl()->position().x, -4.246f, 1e-3);
  EXPECT_NEAR(bowl()->position().y, -0.084f, 1e-3);
  EXPECT_NEAR(bowl()->euler().z, 0.0f, 0.01f);

  EXPECT_TRUE(m.begin_pour());  // the next pour once this one is over
}

TEST_F(SharedJuiceMachine, EachRearmRuleGivesTheBowlItsDragAtItsOwnMoment) {
  struct Case {
    station::BowlRearm rule;
    bool after_check, after_serve;
  };
  const Case cases[] = {
      {station::BowlRearm::WhenNoGlassWaits, true, true},
      {station::BowlRearm::OnServe, false, true},
  };
  for (const Case& c : cases) {
    station::JuiceValues v = split_values();
    v.rearm = c.rule;
    station::JuiceMachine m(*level, v);
    level->dragdestroy(bowl());
    h->step();
    m.bowl_helper = true;  // a glass was made, and none waits
    m.rearm_check();
    EXPECT_EQ(draggable(bowl()), c.after_check) << static_cast<int>(c.rule);
    m.glass_served();
    EXPECT_EQ(draggable(bowl()), c.after_serve) << static_cast<int>(c.rule);
    EXPECT_EQ(bowl()->get_all<Level1Drag>().size(), 1u);
  }
}

TEST_F(SharedJuiceMachine, DragDestroyTakesTheColliderOnlyWhenAsked) {
  Object* b = bowl();
  level->drag(b);
  level->dragdestroy(b);
  h->step();
  EXPECT_FALSE(draggable(b));
  EXPECT_NE(b->get<stage::BoxCollider>(), nullptr);
  level->drag(b);
  level->dragdestroy(b, true);
  h->step();
  EXPECT_FALSE(draggable(b));
  EXPECT_EQ(b->get<stage::BoxCollider>(), nullptr);
  level->drag(b);  // a collider again, and one drag component
  EXPECT_EQ(b->get_all<stage::BoxCollider>().size(), 1u);
  EXPECT_EQ(b->get_all<Level1Drag>().size(), 1u);
}

}  // namespace
