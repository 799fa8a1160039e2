#include "stations/desert/Level3Drag.h"

#include <string>

#include "frame/GameManager.h"
#include "stations/common/IceCream.h"
#include "stations/common/ItemState.h"
#include "stations/common/KindBubble.h"
#include "stations/desert/Level3.h"

using stage::Object;
using stage::Vec3;

namespace {

constexpr const char* kBottleHolders[] = {"Juice1_Container", "Juice2_Container",
                                          "Juice3_Container", "Juice4_Container"};

void set_orders(Object* o, int self, int c0, int c1, int c2) {
  item::set_sorting_order(o, self);
  item::set_sorting_order(o->child(0), c0);
  item::set_sorting_order(o->child(1), c1);
  item::set_sorting_order(o->child(2), c2);
}

}  // namespace

void Level3Drag::describe(stage::ClassInfo<Level3Drag>& c) {
  c.method("back", &Level3Drag::back)
      .method("back1", &Level3Drag::back1)
      .method("back2", &Level3Drag::back2)
      .method("back3", &Level3Drag::back3);
}

Level3* Level3Drag::level() const {
  return stage::find_object_of_type<Level3>();
}

bool Level3Drag::is_bowl() const {
  return object()->name() == "Mango_Bowl";
}

bool Level3Drag::is_juice_glass() const {
  return item::only_item_of("Glass_Container", object());
}

int Level3Drag::glass_index() const {
  for (int i = 0; i < 2; ++i)
    if (ice::held_glass(i, object())) return i;
  return -1;
}

int Level3Drag::bottle_index() const {
  for (int i = 0; i < 4; ++i)
    if (item::only_item_of(kBottleHolders[i], object())) return i;
  return -1;
}

// ---- pick

void Level3Drag::ready_item() {
  Level3* lv = level();
  if (!lv) return;
  if (is_bowl()) {
    set_orders(object(), 15, 17, 16, 16);
    if (Object* m = lv->m_ind.get()) m->set_active(true);
  }
  if (is_juice_glass()) {
    lv->Scalebuttoneffectdestroy(object());
    item::set_sorting_order(object(), 20);
  }
  if (ice::is_spoon(object())) item::set_sorting_order(object(), 20);
  if (glass_index() >= 0) {
    lv->Scalebuttoneffectdestroy(object());
    set_orders(object(), 17, 20, 18, 19);
  }
  if (bottle_index() >= 0) item::set_sorting_order(object(), 20);
}

// ---- drag step

void Level3Drag::drop_tests(const Vec3& p) {
  if (ice::is_spoon(object())) {
    ice::scoop(*this, object(), p);
    for (int h = 0; h < 2; ++h) ice::fill(h, object(), p);
  }
  pour_bowl(p);
  serve(p);
  for (int h = 0; h < 2; ++h) ice::discard(h, object(), p);
  if (ice::is_spoon(object())) ice::empty_spoon(object(), p);
}

void Level3Drag::pour_bowl(const Vec3& p) {
  Level3* lv = level();
  if (!lv || !is_bowl() || !item::hits(lv->m_ind.get(), p)) return;
  lv->dragdestroy(object());
  lv->m_ind->set_active(false);
  lv->mango_bowl_drag();
}

void Level3Drag::serve(const Vec3& p) {
  Level3* lv = level();
  Object* c = lv ? stage::find("Character" + std::to_string(lv->character)) : nullptr;
  const kind::OpenOrder order{kind::servable(c, lv ? lv->a : 3), lv ? lv->a : 3, lv ? lv->order : 0,
                              lv ? lv->order1 : 0};
  if (!order.bubble) return;
  // The juice glass and the bottles write the customer's child count between their second and
  // third test.
  const kind::PlainLog counts{.customer_children = true};
  if (is_juice_glass()) {
    kind::Match m = kind::plain_item_under(order, object(), p, true, counts, c);
    if (m) {
      kind::serve(m, object());
      lv->juice_glass_served();
      return;
    }
  }
  if (bottle_index() >= 0) {
    kind::Match m = kind::plain_item_under(order, object(), p, true, counts, c);
    if (m) {
      kind::serve(m, object());
      return;
    }
  }
  const int glass = glass_index();
  if (glass >= 0) {
    GameManager& gm = GameManager::Instance();
    kind::Match m = kind::ice_glass_under(order, glass == 0 ? gm.a : gm.b, object(), p);
    // The first ordered item served through the hint's first test.
    if (m && order.a == 1 && m.index == 1 && !m.sets_hint)
      stage::log_debug(glass == 0 ? "here" : "hereb");
    kind::serve(m, object());
  }
}

// ---- release

void Level3Drag::rest_item() {
  Level3* lv = level();
  if (!lv) return;
  if (is_bowl()) {
    set_orders(object(), 10, 13, 11, 11);
    if (Object* m = lv->m_ind.get()) m->set_active(false);
  }
  if (is_juice_glass()) {
    lv->Scalebuttoneffect(object());
    item::set_sorting_order(object(), 14);
  }
  if (ice::is_spoon(object())) item::set_sorting_order(object(), 15);
  if (glass_index() >= 0) {
    lv->Scalebuttoneffect(object());
    set_orders(object(), 5, 8, 6, 7);
  }
  const int bottle = bottle_index();
  if (bottle >= 0) item::set_sorting_order(object(), bottle < 2 ? 5 : 6);
}

// The bowls' highlights go off half a second after a scoop.
void Level3Drag::back() {
  ice::hide_highlight(0);
}
void Level3Drag::back1() {
  ice::hide_highlight(1);
}
void Level3Drag::back2() {
  ice::hide_highlight(2);
}
void Level3Drag::back3() {
  ice::hide_highlight(3);
}

STAGE_REGISTER(Level3Drag)
