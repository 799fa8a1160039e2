/*
 * Runs the beach's orders on top of the shared StationLevel cycle, which gets its numbers and drag
 * kind in the constructor. The start step sets the level up before it passes the bowl and spoon to
 * drag, and each update tends the ice-cream glass before it judges the order. The drawn kinds are
 * kept in fields, which decorate_bubble reads to fill the bubble.
 */
#include "stations/beach/Level2.h"

#include "stations/beach/BeachValues.h"
#include "stations/beach/Level2Drag.h"
#include "stations/common/IceCream.h"
#include "stations/common/KindBubble.h"

using stage::Object;

void Level2::describe(stage::ClassInfo<Level2>& c) {
  c.field("order_array", &Level2::order_array).field("m_ind", &Level2::m_ind);
  describe_cycle(c);
  c.method("mango_bowl_drag", &Level2::mango_bowl_drag)
      .method("mango_wait", &Level2::mango_wait)
      .method("juice_btn", &Level2::juice_btn)
      .method("pop_corn_btn", &Level2::pop_corn_btn)
      .method("pop_machine_btn", &Level2::pop_machine_btn);
}

Level2::Level2()
    : StationLevel(beach::values(), station::drag_kind<Level2Drag>()),
      juice_(*this, beach::juice()) {}

void Level2::start() {
  level_start();
  drag(stage::find("Mango_Bowl"));
  drag(stage::find("Spoon"));
}

void Level2::update() {
  ice::refill_glass(*this, beach::kIceGlassAt);
  ice::ready_glass(*this);
  judge_order();
  one_time_interstitial();
}

void Level2::before_customer() {
  kind::reset_hint();
}

// Both kinds are drawn whatever a turns out to be; decorate_bubble ignores order1 unless a is 1.
void Level2::draw_order() {
  order = stage::random().range(0, 3);
  order1 = stage::random().range(0, 3);
  a = stage::random().range(0, 2);
}

void Level2::decorate_bubble(Object* bubble) {
  auto flavours = [&](Object* kind_object) {
    int drawn = kind::draw_flavours(kind_object, order_array);
    // A negative result leaves the former flavour in place. When both items are ice cream, the
    // second draw overwrites the first.
    if (drawn >= 0) order_agian = drawn;
  };
  Object* first = kind::show_kind(bubble, 1, order);
  if (a == 1) {
    Object* second = kind::show_kind(bubble, 2, order1);
    if (order == kind::kIceCream) flavours(first);
    if (order1 == kind::kIceCream) flavours(second);
  } else if (order == kind::kIceCream) {
    flavours(first);
  }
}

void Level2::juice_glass_served() {
  juice_.glass_served();
}

STAGE_REGISTER(Level2)
