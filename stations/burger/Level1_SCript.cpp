/*
 * Drives the burger level. The constructor names Level1Drag as the class behind drag and has_drag,
 * start opens the level and makes the fruit bowl draggable, and update runs the checks of every
 * frame. The kitchen routines only swap a burger's sprite; the frame check here notices the
 * finished one and makes it draggable, so the two halves meet in the sprite name of a plate slot.
 */
#include "stations/burger/Level1_SCript.h"

#include "stations/burger/BurgerValues.h"
#include "stations/burger/Level1Drag.h"

using stage::Object;
using stage::ObjectRef;

void Level1_SCript::describe(stage::ClassInfo<Level1_SCript>& c) {
  c.field("order_array", &Level1_SCript::order_array).field("m_ind", &Level1_SCript::m_ind);
  describe_cycle(c);
  c.method("mango_bowl_drag", &Level1_SCript::mango_bowl_drag)
      .method("mango_wait", &Level1_SCript::mango_wait)
      .method("juice_btn", &Level1_SCript::juice_btn)
      .method("petty_tray_btn", &Level1_SCript::petty_tray_btn)
      .method("petty_pan_wait", &Level1_SCript::petty_pan_wait)
      .method("bread_pan_wait", &Level1_SCript::bread_pan_wait)
      .method("shawarma_pan_wait", &Level1_SCript::shawarma_pan_wait)
      .method("extra_pan_wait", &Level1_SCript::extra_pan_wait)
      .method("burger_bowl_btn", &Level1_SCript::burger_bowl_btn)
      .method("burger_salad_btn1", &Level1_SCript::burger_salad_btn1)
      .method("sandwich_bowl_btn", &Level1_SCript::sandwich_bowl_btn)
      .method("shawarma_bowl_btn", &Level1_SCript::shawarma_bowl_btn)
      .method("double_bread_drag", &Level1_SCript::double_bread_drag)
      .method("shawarma_drag", &Level1_SCript::shawarma_drag);
}

Level1_SCript::Level1_SCript()
    : StationLevel(burger::values(), station::drag_kind<Level1Drag>()),
      juice_(*this, burger::juice()) {}

void Level1_SCript::start() {
  level_start();
  drag(stage::find("Mango_Bowl"));
}

void Level1_SCript::update() {
  finished_burgers();
  judge_order();
  juice_.rearm_check();
  one_time_interstitial();
}

// Three draws fill one spot of template 0 and two spots of template 1. The field order is reused,
// so each index must be shown before the next draw overwrites it, and only the third one remains
// afterwards.
void Level1_SCript::draw_order() {
  order = stage::random().range(0, 4);
  a = stage::random().range(0, 2);
  show_in_template(0, 1, order_array, order);
  order = stage::random().range(0, 3);
  show_in_template(1, 1, order_array, order);
  order = stage::random().range(0, 3);
  show_in_template(1, 2, order_array, order);
}

void Level1_SCript::finished_burgers() {
  Object* plates = stage::find("Plates_Container");
  if (!plates) return;
  for (int i = 0; i < plates->child_count(); ++i) {
    Object* plate = plates->child(i);
    for (int j = 0; j < plate->child_count(); ++j) {
      Object* slot = plate->child(j);
      auto* r = slot->get<stage::SpriteRenderer>();
      // A "meat" slot showing "3" turns to "4" when add_salad runs and passes here on a later
      // frame. The drag test comes last and lets each slot through once, since the drag call below
      // makes it fail from then on.
      if (r && r->color.a >= 1 && slot->tag() == "meat" && r->sprite_name() == "4" &&
          !has_drag(slot)) {
        Scalebuttoneffect(slot);
        drag(slot);
      }
    }
  }
}

STAGE_REGISTER(Level1_SCript)
