#pragma once
// The pizza station's level class: the order cycle with the pizza's numbers, plus the kitchen
// (pizzas and nachos built by buttons, one oven with its baking timer, the cola machine).
#include <vector>

#include "engine/stage.h"
#include "stations/common/StationLevel.h"

class Level4 : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level4>& c);
  Level4();

  std::vector<stage::SpriteRef> order_array;

  // An oven drop starts the baking timer.
  void timer_f();

 private:
  void start() override;
  void update() override;
  float& patience() override { return t; }
  void draw_order() override;

  // A complete plate pulses and can be dragged (the first block of the per-frame check).
  void plate_readiness();
  void ready_if_complete(const char* plate, bool complete);

  // Assembly buttons.
  struct ToppingRule;
  stage::Routine pizzas_btn();
  void p_t1_btn();
  void p_t2_btn();
  void p_t4_btn();
  void cheeze_bowl_btn();
  void add_topping(const ToppingRule& rule);
  void nachoz_bowl_btn();
  void ketchup_btn();
  void nachoz_t1_btn();
  void nachoz_t2_btn();
  void add_to_nachos(int part);

  stage::Routine timer_fun();
  stage::Routine coke_m_btn();

  int order = 0;  // the last index drawn into order_array
  float t = 0;    // patience of the current order
  int timer = 0;  // baking-timer ticks
  // Which plate the next press of each topping button tops.
  int counter1 = 0, counter2 = 0, counter3 = 0, counter4 = 0;
};
