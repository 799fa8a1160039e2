/*
 * Ties the pizza kitchen to the shared station cycle. The constructor hands the base class the
 * pizza figures and the drag component. Each update readies finished plates first, then judges the
 * order, and draw_order picks pictures for both templates.
 */
#include "stations/pizza/Level4.h"

#include "stations/pizza/Level4Drag.h"
#include "stations/pizza/PizzaValues.h"

void Level4::describe(stage::ClassInfo<Level4>& c) {
  c.field("order_array", &Level4::order_array);
  describe_cycle(c);
  c.method("pizzas_btn", &Level4::pizzas_btn)
      .method("p_t1_btn", &Level4::p_t1_btn)
      .method("p_t2_btn", &Level4::p_t2_btn)
      .method("p_t4_btn", &Level4::p_t4_btn)
      .method("cheeze_bowl_btn", &Level4::cheeze_bowl_btn)
      .method("nachoz_bowl_btn", &Level4::nachoz_bowl_btn)
      .method("ketchup_btn", &Level4::ketchup_btn)
      .method("nachoz_t1_btn", &Level4::nachoz_t1_btn)
      .method("nachoz_t2_btn", &Level4::nachoz_t2_btn)
      .method("timer_f", &Level4::timer_f)
      .method("timer_fun", &Level4::timer_fun)
      .method("coke_m_btn", &Level4::coke_m_btn);
}

Level4::Level4() : StationLevel(pizza::values(), station::drag_kind<Level4Drag>()) {}

void Level4::start() {
  level_start();
}

void Level4::update() {
  plate_readiness();
  judge_order();
  one_time_interstitial();
}

// Template 1 gets two separate draws, so both its pictures can be the same; order is reused and
// ends up holding only the third draw.
void Level4::draw_order() {
  order = stage::random().range(0, 3);
  a = stage::random().range(0, 2);
  show_in_template(0, 1, order_array, order);
  order = stage::random().range(0, 3);
  show_in_template(1, 1, order_array, order);
  order = stage::random().range(0, 3);
  show_in_template(1, 2, order_array, order);
}

STAGE_REGISTER(Level4)
