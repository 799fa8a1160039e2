#pragma once
// The burger station's level class: the order cycle with the burger's numbers, plus the
// kitchen (pans, plates, bowls) and the juice machine.
#include <vector>

#include "engine/stage.h"
#include "stations/common/StationLevel.h"

class Level1_SCript : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level1_SCript>& c);
  Level1_SCript();

  stage::ObjectRef container1;  // the object copied last by the kitchen or the juice machine
  int order = 0;                // the last index drawn into order_array
  std::vector<stage::SpriteRef> order_array;
  stage::ObjectRef m_ind;  // the juice machine's drop-zone indicator
  bool bowl_helper = false;
  int counter1 = 0;
  int counter2 = 0;
  int counter3 = 0;
  float scale_time = 0;  // patience of the current order

  // Gives the object a drag component (and its collider); an object that has one keeps it.
  void drag(const stage::ObjectRef& object);
  void dragdestroy(const stage::ObjectRef& object);
  // The fruit bowl was dropped into the juice machine: pour pose, then the pour.
  void mango_bowl_drag();

 private:
  void start() override;
  void update() override;
  float& patience() override { return scale_time; }
  void draw_order() override;

  void finished_burgers();
  void bowl_rearm();

  // The juice machine.
  stage::Routine mango_wait();
  stage::Routine juice_btn();
  void make_juice_glass();
};
