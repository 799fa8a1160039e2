// The juice machine on the real scene: the fruit bowl pours, the machine button fills a glass.
#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Object;

namespace {

constexpr stage::Vec3 kDropZone{-4.295f, 2.05f, 0};

class JuiceMachine : public KitchenScene {
 protected:
  Object* bowl() const { return h->find("Mango_Bowl"); }
  Object* button() const { return h->find("Machine_Button"); }
  Object* fill() const { return h->find("Glass_Juice"); }
  Object* glasses() const { return h->find("Glass_Container"); }
  bool button_on() const { return button()->get<SpriteButton>()->enabled(); }
  bool playing(const char* name) const {
    Object* o = h->find(name);
    if (auto* a = o->get<stage::AudioSource>()) return a->is_playing();
    return o->get<stage::ParticleSystem>()->is_playing();
  }
  void pour() {
    drag_item(bowl(), kDropZone);
    h->seconds(3.2);
  }
};

TEST_F(JuiceMachine, ThePourReadiesTheButtonWhichFillsOneGlassPerPour) {
  h->step();
  EXPECT_FALSE(button_on());  // nothing to press before the first pour
  EXPECT_FLOAT_EQ(button()->local_scale().x, 1.0f);

  drag_item(bowl(), kDropZone, 10, false);
  EXPECT_FALSE(level->m_ind->active_self());  // hidden the moment the bowl is in
  h->release();
  EXPECT_FALSE(draggable(bowl()));
  h->seconds(0.6);
  EXPECT_TRUE(playing("Mango_Particle"));
  EXPECT_TRUE(playing("Juice_Sound"));
  h->seconds(1.5);
  EXPECT_NEAR(bowl()->position().x, -4.08f, 1e-3);
  EXPECT_NEAR(bowl()->position().y, 2.04f, 1e-3);
  EXPECT_NEAR(bowl()->euler().z, 75.19f, 0.01f);
  EXPECT_FALSE(playing("Mango_Particle"));
  EXPECT_FALSE(playing("Juice_Sound"));
  EXPECT_FALSE(button_on());
  h->seconds(1.2);
  EXPECT_TRUE(pulsing(button()));
  EXPECT_TRUE(button_on());
  h->seconds(1);
  EXPECT_NEAR(bowl()->position().x, -3.6f, 1e-3);
  EXPECT_NEAR(bowl()->position().y, 0.51f, 1e-3);
  EXPECT_EQ(order(bowl()), 5);
  EXPECT_EQ(order(bowl()->child(0)), 7);
  EXPECT_EQ(order(bowl()->child(1)), 6);
  EXPECT_FALSE(draggable(bowl()));  // not until the first glass is served

  press_button("Machine_Button");
  EXPECT_FALSE(button_on());
  h->seconds(0.3);
  EXPECT_EQ(sprite(button()), "ready");
  EXPECT_TRUE(playing("Juice_Particle"));
  // The fill rises from the bottom of the machine's window at the window's width.
  const stage::Bounds window = *h->find("Juice_Machine")->get<stage::SpriteRenderer>()->bounds();
  const stage::Bounds early = *fill()->get<stage::SpriteRenderer>()->bounds();
  EXPECT_GT(early.size().y, 0.05f);
  EXPECT_LT(early.size().y, 0.4f);
  ASSERT_TRUE(h->tap("Machine_Button"));  // a second press while it fills
  h->seconds(0.8);                        // 1.13 s after the press
  EXPECT_EQ(glasses()->child_count(), 0);
  EXPECT_GT(fill()->local_scale().y, 0.9f);
  const stage::Bounds full = *fill()->get<stage::SpriteRenderer>()->bounds();
  EXPECT_NEAR(full.min.y, early.min.y, 1e-4) << "the bottom stays where it is";
  EXPECT_NEAR(full.size().x, early.size().x, 1e-4) << "full width from the start";
  EXPECT_GT(full.size().y, 2 * early.size().y);
  EXPECT_GT(full.min.x, window.min.x);
  EXPECT_LT(full.max.x, window.max.x);
  EXPECT_LT(full.max.y, window.max.y);
  h->seconds(0.1);
  ASSERT_EQ(glasses()->child_count(), 1);
  Object* glass = glasses()->child(0);
  EXPECT_NEAR(glass->position().x, -4.295f, 1e-5);
  EXPECT_NEAR(glass->position().y, 0.301f, 1e-5);
  EXPECT_TRUE(glass->get<stage::SpriteRenderer>()->enabled());
  EXPECT_EQ(sprite(glass), "juice");
  EXPECT_TRUE(pulsing(glass));
  EXPECT_TRUE(draggable(glass));
  EXPECT_EQ(sprite(button()), "getting ready");
  EXPECT_FALSE(playing("Juice_Particle"));
  h->seconds(1.1);
  EXPECT_FLOAT_EQ(fill()->local_scale().y, 0.0f);
  EXPECT_FLOAT_EQ(fill()->local_scale().x, 1.0f);
  EXPECT_EQ(glasses()->child_count(), 1);  // the second press made nothing
  EXPECT_FALSE(button_on());
  EXPECT_FLOAT_EQ(button()->local_scale().x, 1.0f);
}

// From the second cycle on the bowl can pour again while a glass waits: the machine then
// makes no second glass, and the waiting glass stays the one that pulses and can be served.
TEST_F(JuiceMachine, APourWhileAGlassWaitsMakesNoSecondGlassAndLeavesTheMachineLive) {
  start_with_order(0);
  order_sprites("burger/juice");
  Object* first = make_juice();
  ASSERT_NE(first, nullptr);
  drag_item(first, bubble()->child(1)->position());
  h->step();
  EXPECT_EQ(glasses()->child_count(), 0);
  EXPECT_TRUE(draggable(bowl()));  // re-armed once the glass is gone

  stage::ObjectRef second = make_juice();
  ASSERT_TRUE(second);
  ASSERT_TRUE(draggable(bowl()));  // re-armed right after its drop, before this glass
  pour();
  EXPECT_TRUE(button_on());
  press_button("Machine_Button");
  h->seconds(1.3);
  ASSERT_EQ(glasses()->child_count(), 1);
  EXPECT_EQ(glasses()->child(0), second.get());
  EXPECT_TRUE(pulsing(second.get()));
  EXPECT_TRUE(draggable(second.get()));
  EXPECT_FALSE(draggable(bowl()));
  // Served, the waiting glass frees the machine for the next cycle.
  ASSERT_TRUE(until_order(3));
  order_sprites("burger/juice", level->a == 1 ? "burger/juice" : nullptr);
  drag_item(second.get(), bubble()->child(1)->position());
  h->step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(draggable(bowl()));
}

}  // namespace
