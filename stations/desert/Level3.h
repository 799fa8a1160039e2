#pragma once
// The desert station's level class: the order cycle with the desert's numbers, orders of juice
// glasses, juice bottles in four looks and two-scoop ice creams, and the supplies: the juice
// machine, four bottle slots and the ice-cream glass slot that refill themselves, and the
// popcorn machine, a toy that pops one cup per visit.
#include <vector>

#include "engine/stage.h"
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationLevel.h"

class Level3 : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level3>& c);
  Level3();

  int order = 0;   // item kind of the first ordered item: 0 juice glass, 1 bottle, 2 ice cream
  int order1 = 0;  // of the second; drawn for every order
  std::vector<stage::SpriteRef> order_array;   // the four scoop flavours
  std::vector<stage::SpriteRef> order_array1;  // the four bottle looks
  stage::ObjectRef m_ind;                      // the juice machine's drop-zone indicator

  // The fruit bowl was dropped into the juice machine: pour pose, then the pour.
  void mango_bowl_drag();
  // A juice glass was served: the bowl can be picked again.
  void juice_glass_served() { juice_.glass_served(); }

 private:
  void start() override;
  void update() override;
  float& patience() override { return scale_time; }
  void draw_order() override;
  void before_customer() override;
  void decorate_bubble(stage::Object* bubble) override;
  void give_looks(stage::Object* kind_object, int k);

  void refill_bottles();

  stage::Routine mango_wait();
  stage::Routine juice_btn();
  stage::Routine pop_corn_btn();
  stage::Routine pop_machine_btn();

  station::JuiceMachine juice_;
  int order_agian = 0;  // the last look drawn
  float scale_time = 0;
};
