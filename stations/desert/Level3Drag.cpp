#include "stations/desert/Level3Drag.h"

#include <string>

#include "frame/GameManager.h"
#include "stations/common/HintServing.h"
#include "stations/common/IceCream.h"
#include "stations/common/ItemState.h"
#include "stations/desert/Level3.h"

using stage::Object;
using stage::Vec3;

namespace {

// The held item is the one item a holder holds.
bool only_child_of(const char* holder, const Object* held) {
  Object* h = stage::find(holder);
  return h && h->child_count() == 1 && h->child(0)->name() == held->name();
}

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
  return only_child_of("Glass_Container", object());
}

int Level3Drag::bottle_index() const {
  for (int i = 0; i < 4; ++i)
    if (only_child_of(kBottleHolders[i], object())) return i;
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
  if (ice_cream::is_spoon(object())) item::set_sorting_order(object(), 20);
  if (ice_cream::glass_index(object()) >= 0) {
    lv->Scalebuttoneffectdestroy(object());
    set_orders(object(), 17, 20, 18, 19);
  }
  if (bottle_index() >= 0) item::set_sorting_order(object(), 20);
}

// ---- drag step

void Level3Drag::drop_tests(const Vec3& p) {
  ice_cream::scoop(object(), p, [this](const char* method) { invoke(method, 0.5f); });
  ice_cream::fill_glasses(object(), p);
  pour_bowl(p);
  serve(p);
  ice_cream::throw_at_bin(object(), p);
  ice_cream::empty_at_bin(object(), p);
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
  if (!lv) return;
  const hint_serving::Order order{lv->open_bubble(), lv->a, lv->order, lv->order1};
  using hint_serving::Look;
  if (is_juice_glass()) {
    auto s = hint_serving::first_serve(order, object(), p, Look::Sprite);
    hint_serving::serve(s, order, object(), [lv] { lv->juice_glass_served(); });
    if (s) return;
  }
  if (bottle_index() >= 0) {
    auto s = hint_serving::first_serve(order, object(), p, Look::Sprite);
    hint_serving::serve(s, order, object(), nullptr);
    if (s) return;
  }
  const int glass = ice_cream::glass_index(object());
  if (glass >= 0) {
    GameManager& gm = GameManager::Instance();
    auto s = hint_serving::first_serve(order, object(), p, Look::Scoops, glass == 0 ? gm.a : gm.b,
                                       glass == 0 ? "here" : "hereb");
    hint_serving::serve(s, order, object(), nullptr);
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
  if (ice_cream::is_spoon(object())) item::set_sorting_order(object(), 15);
  if (ice_cream::glass_index(object()) >= 0) {
    lv->Scalebuttoneffect(object());
    set_orders(object(), 5, 8, 6, 7);
  }
  const int bottle = bottle_index();
  if (bottle >= 0) item::set_sorting_order(object(), bottle < 2 ? 5 : 6);
}

// The bowls' highlights go off half a second after a scoop.
void Level3Drag::back() {
  ice_cream::hide_highlight(0);
}
void Level3Drag::back1() {
  ice_cream::hide_highlight(1);
}
void Level3Drag::back2() {
  ice_cream::hide_highlight(2);
}
void Level3Drag::back3() {
  ice_cream::hide_highlight(3);
}

STAGE_REGISTER(Level3Drag)
