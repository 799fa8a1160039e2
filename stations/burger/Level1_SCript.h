#pragma once
// The burger station's level class: the order cycle with the burger's numbers, plus the
// kitchen (pans, plates, bowls) and the juice machine.
#include <string>
#include <vector>

#include "engine/stage.h"
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationLevel.h"

class Level1_SCript : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level1_SCript>& c);
  Level1_SCript();

  int order = 0;  // the last index drawn into order_array
  std::vector<stage::SpriteRef> order_array;
  stage::ObjectRef m_ind;  // the juice machine's drop-zone indicator
  int counter1 = 0;
  int counter2 = 0;
  int counter3 = 0;
  float scale_time = 0;  // patience of the current order

  // The fruit bowl was dropped into the juice machine: pour pose, then the pour.
  void mango_bowl_drag();
  // One copy of "Double_Bread" / "Baked_Shawarma_Bread" on the counter while none is there.
  void double_bread_drag();
  void shawarma_drag();

 private:
  void start() override;
  void update() override;
  float& patience() override { return scale_time; }
  void draw_order() override;

  void finished_burgers();

  // The juice machine's named methods.
  stage::Routine mango_wait();
  stage::Routine juice_btn();
  station::JuiceMachine juice_;

  // The kitchen: the tray fills the first empty pan, each pan fries what it holds.
  stage::Routine petty_tray_btn();
  void fill_first_empty_pan();
  void start_frying(const std::string& pan);  // that pan's frying sequence
  stage::Routine petty_pan_wait();
  stage::Routine bread_pan_wait();
  stage::Routine shawarma_pan_wait();
  stage::Routine extra_pan_wait();
  stage::Routine fry(const char* pan, float after_cooked);
  void make_cooked(stage::Object* slot);

  // The bowls: a bun on the first empty plate; salad, sandwich and shawarma each advance the
  // first plate slot that is ready for them.
  struct BowlRule;
  stage::Routine burger_bowl_btn();
  stage::Routine burger_salad_btn1();
  stage::Routine sandwich_bowl_btn();
  stage::Routine shawarma_bowl_btn();
  stage::Routine advance_first_slot(BowlRule rule);
  stage::Routine add_salad(stage::ObjectRef slot);
  stage::Routine finish_sandwich(stage::ObjectRef slot);
  stage::Routine wrap_shawarma(stage::ObjectRef slot);
  void copy_once(const char* container, const char* tmpl, stage::Vec3 at);
};
