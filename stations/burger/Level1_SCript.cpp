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
      .method("juice_btn", &Level1_SCript::juice_btn);
}

Level1_SCript::Level1_SCript() : StationLevel(burger::values()) {}

void Level1_SCript::start() {
  level_start();
  drag(stage::find("Mango_Bowl"));
}

void Level1_SCript::update() {
  finished_burgers();
  judge_order();
  bowl_rearm();
  one_time_interstitial();
}

void Level1_SCript::draw_order() {
  order = stage::random().range(0, 4);
  a = stage::random().range(0, 2);
  Object* templates = need("Order_Container");
  auto put = [&](int tmpl, int item) {
    Object* slot =
        templates && templates->child(tmpl) ? templates->child(tmpl)->child(item) : nullptr;
    auto* r = slot ? slot->get<stage::SpriteRenderer>() : nullptr;
    if (r && order < static_cast<int>(order_array.size())) r->sprite = order_array[order];
  };
  put(0, 1);
  order = stage::random().range(0, 3);
  put(1, 1);
  order = stage::random().range(0, 3);
  put(1, 2);
}

void Level1_SCript::finished_burgers() {
  Object* plates = stage::find("Plates_Container");
  if (!plates) return;
  for (int i = 0; i < plates->child_count(); ++i) {
    Object* plate = plates->child(i);
    for (int j = 0; j < plate->child_count(); ++j) {
      Object* slot = plate->child(j);
      auto* r = slot->get<stage::SpriteRenderer>();
      if (r && r->color.a >= 1 && slot->tag() == "meat" && r->sprite_name() == "4" &&
          !slot->get<Level1Drag>()) {
        Scalebuttoneffect(slot);
        drag(slot);
      }
    }
  }
}

void Level1_SCript::bowl_rearm() {
  if (!bowl_helper) return;
  Object* glasses = stage::find("Glass_Container");
  Object* bowl = stage::find("Mango_Bowl");
  if (glasses && bowl && glasses->child_count() == 0 && !bowl->get<Level1Drag>()) drag(bowl);
}

void Level1_SCript::drag(const ObjectRef& object) {
  Object* o = object.get();
  if (!o) {
    stage::log_warning("Level1_SCript: drag of an object that does not exist");
    return;
  }
  if (o->get<Level1Drag>()) return;
  if (!o->get<stage::BoxCollider>()) o->add<stage::BoxCollider>();
  o->add<Level1Drag>();
}

void Level1_SCript::dragdestroy(const ObjectRef& object) {
  if (Object* o = object.get())
    if (auto* d = o->get<Level1Drag>()) stage::destroy(d);
}

STAGE_REGISTER(Level1_SCript)
