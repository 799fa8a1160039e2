#include "stations/beach/Level2Drag.h"

#include "frame/GameManager.h"
#include "stations/beach/Level2.h"
#include "stations/common/IceCream.h"
#include "stations/common/ItemState.h"
#include "stations/common/KindBubble.h"

using stage::Object;
using stage::Vec3;

namespace {

constexpr const char* kBowl = "Mango_Bowl";

// The juice glass's debug lines while a two-item order is open.
const kind::PlainLog kJuiceLog{.entry = "else",
                               .hit = "1",
                               .match = "2",
                               .customer_children = true,
                               .third_entry = "if",
                               .third_hit = "a",
                               .third_match = "3"};

}  // namespace

void Level2Drag::describe(stage::ClassInfo<Level2Drag>& c) {
  c.method("back", &Level2Drag::back)
      .method("back1", &Level2Drag::back1)
      .method("back2", &Level2Drag::back2)
      .method("back3", &Level2Drag::back3);
}

Level2* Level2Drag::level() const {
  return stage::find_object_of_type<Level2>();
}

bool Level2Drag::is_bowl() const {
  return object()->name() == kBowl;
}
bool Level2Drag::is_juice_glass() const {
  return item::only_item_of("Glass_Container", object());
}
bool Level2Drag::is_popcorn_cup() const {
  return item::only_item_of("Pop_Corn_Container", object());
}
bool Level2Drag::is_spoon() const {
  return ice::is_spoon(object());
}
bool Level2Drag::is_ice_glass(int holder) const {
  return ice::held_glass(holder, object()) != nullptr;
}

void Level2Drag::set_orders(int item, int c0, int c1, int c2) {
  Object* o = object();
  item::set_sorting_order(o, item);
  if (c0 >= 0) {
    const int orders[] = {c0, c1, c2};
    for (int i = 0; i < 3 && i < o->child_count(); ++i)
      item::set_sorting_order(o->child(i), orders[i]);
  }
}

void Level2Drag::ready_item() {
  Level2* lv = level();
  if (!lv) return;
  if (is_bowl()) {
    set_orders(15, 17, 16, 16);
    if (Object* ind = lv->m_ind.get()) ind->set_active(true);
  }
  if (is_juice_glass()) {
    lv->Scalebuttoneffectdestroy(object());
    set_orders(20, -1, -1, -1);
  }
  if (is_popcorn_cup()) {
    lv->Scalebuttoneffectdestroy(object());
    set_orders(20, -1, -1, -1);
  }
  if (is_spoon()) set_orders(20, -1, -1, -1);
  for (int h = 0; h < 2; ++h)
    if (is_ice_glass(h)) {
      lv->Scalebuttoneffectdestroy(object());
      set_orders(17, 20, 18, 19);
    }
}

void Level2Drag::rest_item() {
  Level2* lv = level();
  if (!lv) return;
  if (is_bowl()) {
    set_orders(10, 13, 11, 11);
    if (Object* ind = lv->m_ind.get()) ind->set_active(false);
  }
  if (is_juice_glass()) {
    lv->Scalebuttoneffect(object());
    set_orders(14, -1, -1, -1);
  }
  if (is_popcorn_cup()) {
    lv->Scalebuttoneffect(object());
    set_orders(6, -1, -1, -1);
  }
  if (is_spoon()) set_orders(15, -1, -1, -1);
  for (int h = 0; h < 2; ++h)
    if (is_ice_glass(h)) {
      lv->Scalebuttoneffect(object());
      set_orders(5, 8, 6, 7);
    }
}

void Level2Drag::drop_tests(const Vec3& p) {
  Level2* lv = level();
  if (!lv) return;
  Object* held = object();
  if (is_spoon()) {
    ice::scoop(*this, held, p);
    ice::fill(0, held, p);
    ice::fill(1, held, p);
  }
  if (is_bowl()) {
    Object* ind = lv->m_ind.get();
    if (ind && item::hits(ind, p)) {
      lv->dragdestroy(held);
      ind->set_active(false);
      lv->mango_bowl_drag();
      return;  // the hold ends with the drop
    }
  }
  // One drop serves at most one ordered item; a served or thrown-away item is gone.
  if (serve_juice(p) || serve_popcorn(p) || serve_ice_glass(0, p) || serve_ice_glass(1, p)) return;
  if (ice::discard(0, held, p) || ice::discard(1, held, p)) return;
  if (is_spoon()) ice::empty_spoon(held, p);
}

namespace {

// The order as the serve blocks see it, or no bubble when nothing can be served now.
kind::OpenOrder open_order(const Level2& lv, const Object* customer) {
  return {kind::servable(customer, lv.a), lv.a, lv.order, lv.order1};
}

Object* current_customer(const Level2& lv) {
  return stage::find("Character" + std::to_string(lv.character));
}

}  // namespace

bool Level2Drag::serve_juice(const Vec3& p) {
  Level2* lv = level();
  if (!is_juice_glass()) return false;
  Object* customer = current_customer(*lv);
  kind::OpenOrder o = open_order(*lv, customer);
  kind::Match m = kind::plain_item_under(o, object(), p, !helper, kJuiceLog, customer);
  if (!m) return false;
  if (m.index == 1 && !m.sets_hint) helper = true;
  kind::serve(m, object());
  lv->juice_glass_served();
  return true;
}

bool Level2Drag::serve_popcorn(const Vec3& p) {
  Level2* lv = level();
  if (!is_popcorn_cup()) return false;
  kind::OpenOrder o = open_order(*lv, current_customer(*lv));
  kind::Match m = kind::plain_item_under(o, object(), p, !helper1);
  if (!m) return false;
  if (m.index == 1 && !m.sets_hint) helper1 = true;
  kind::serve(m, object());
  return true;
}

bool Level2Drag::serve_ice_glass(int holder, const Vec3& p) {
  Level2* lv = level();
  Object* glass = ice::held_glass(holder, object());
  if (!glass) return false;
  kind::OpenOrder o = open_order(*lv, current_customer(*lv));
  int hint = holder == 0 ? GameManager::Instance().a : GameManager::Instance().b;
  kind::Match m = kind::ice_glass_under(o, hint, glass, p);
  if (!m) return false;
  kind::serve(m, object());
  return true;
}

void Level2Drag::back() {
  ice::hide_highlight(0);
}
void Level2Drag::back1() {
  ice::hide_highlight(1);
}
void Level2Drag::back2() {
  ice::hide_highlight(2);
}
void Level2Drag::back3() {
  ice::hide_highlight(3);
}

STAGE_REGISTER(Level2Drag)
