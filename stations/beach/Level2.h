#pragma once
// The beach station's level class: the order cycle with the beach's numbers, orders of juice,
// popcorn and two-scoop ice cream shown by kind objects, and the beach's supplies (the
// ice-cream glass that refills itself, the popcorn machine, the juice machine).
#include <vector>

#include "engine/stage.h"
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationLevel.h"

class Level2 : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level2>& c);
  Level2();

  int order = 0;        // item kind of the first ordered item (2 the ice cream)
  int order_agian = 0;  // the flavour drawn last
  int order1 = 0;       // item kind of the second ordered item
  std::vector<stage::SpriteRef> order_array;  // the four flavours, named "001".."004"
  stage::ObjectRef m_ind;                     // the juice machine's drop-zone indicator
  int main_order_counter = 0;
  float t = 0;  // patience of the current order

  // The fruit bowl was dropped into the juice machine: the pour, unless one runs.
  void mango_bowl_drag();
  // A juice glass was served: the fruit bowl can be picked again.
  void juice_glass_served();

 private:
  void start() override;
  void update() override;
  float& patience() override { return t; }
  void before_customer() override;
  void draw_order() override;
  void decorate_bubble(stage::Object* bubble) override;

  stage::Routine mango_wait();
  stage::Routine juice_btn();
  stage::Routine pop_corn_btn();
  stage::Routine pop_machine_btn();
  station::JuiceMachine juice_;
};
