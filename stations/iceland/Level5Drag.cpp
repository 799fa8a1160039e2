#include "stations/iceland/Level5Drag.h"

#include "stations/common/ItemState.h"
#include "stations/common/Serving.h"
#include "stations/iceland/Level5.h"

using stage::Object;
using stage::Vec3;

struct Level5Drag::PouredItem {
  const char* name;
  const char* indicator;  // its drop target's renderer; null: the level's water_glass_ind object
  int held_order, held_child_order;  // child order -1: the item has no child to order
  int rest_order, rest_child_order;
  bool pulses_after_release;  // the water glass rests without its pulse
  void (Level5::*poured)();
};

namespace {

const Level5Drag::PouredItem kPoured[] = {
    {"Coffee_Jar", "Coffee_Jar_Indication", 15, -1, 6, -1, true, &Level5::coffee_jar_drag},
    {"Water_Glass", nullptr, 15, 16, 6, 7, false, &Level5::glass_drag},
    {"Coffee_Jar1", "Coffee_Jar_Indication1", 15, -1, 6, -1, true, &Level5::coffee_jar1_drag},
    {"Milk", "Milk_Indication", 15, -1, 6, -1, true, &Level5::milk_drag},
};

constexpr int kDrinkHeldOrder = 20;
constexpr int kDrinkRestOrder = 14;

}  // namespace

void Level5Drag::describe(stage::ClassInfo<Level5Drag>&) {}

Level5* Level5Drag::level() const {
  return stage::find_object_of_type<Level5>();
}

const Level5Drag::PouredItem* Level5Drag::poured_item() const {
  for (const PouredItem& row : kPoured)
    if (object()->name() == row.name) return &row;
  return nullptr;
}

bool Level5Drag::is_drink() const {
  return object()->name() == "Coffee1" || object()->name() == "Coffee2";
}

Object* Level5Drag::indicator(const PouredItem& row) const {
  if (row.indicator) return stage::find(row.indicator);
  Level5* lv = level();
  return lv ? lv->water_glass_ind.get() : nullptr;
}

// The indicators are switched by their renderer; the water glass's by its object, so that it
// has no bounds while it is hidden.
void Level5Drag::show_indicator(const PouredItem& row, bool on) const {
  Object* ind = indicator(row);
  if (!ind) return;
  if (row.indicator)
    item::set_renderer(ind, on);
  else
    ind->set_active(on);
}

// ---- pick

void Level5Drag::ready_item() {
  Level5* lv = level();
  if (!lv) return;
  if (const PouredItem* row = poured_item()) {
    lv->Scalebuttoneffectdestroy(object());
    item::set_sorting_order(object(), row->held_order);
    if (row->held_child_order >= 0)
      item::set_sorting_order(object()->child(0), row->held_child_order);
    show_indicator(*row, true);
  } else if (is_drink()) {
    lv->Scalebuttoneffectdestroy(object());
    item::set_sorting_order(object(), kDrinkHeldOrder);
  }
}

// ---- drag step

void Level5Drag::drop_tests(const Vec3& p) {
  Level5* lv = level();
  if (!lv) return;
  if (const PouredItem* row = poured_item()) {
    if (!item::hits(indicator(*row), p)) return;
    lv->dragdestroy(object(), true);
    (lv->*row->poured)();
    show_indicator(*row, false);
  } else if (is_drink()) {
    serve(p);
  }
}

void Level5Drag::serve(const Vec3& p) {
  Level5* lv = level();
  // One drop serves one ordered item: with two alike under the drink, the second waits for
  // the next drop.
  serving::Match match = serving::open_item_under(lv->open_bubble(), lv->a, object(), p);
  if (!match) return;
  lv->dragdestroy(object(), true);
  serving::serve(match);
  item::set_renderer(object(), false);
  object()->set_position(pos);
  item::set_sorting_order(object(), kDrinkRestOrder);
}

// ---- release

void Level5Drag::rest_item() {
  Level5* lv = level();
  if (!lv) return;
  if (const PouredItem* row = poured_item()) {
    if (row->pulses_after_release)
      lv->Scalebuttoneffect(object());
    else
      lv->Scalebuttoneffectdestroy(object());
    item::set_sorting_order(object(), row->rest_order);
    if (row->rest_child_order >= 0)
      item::set_sorting_order(object()->child(0), row->rest_child_order);
    show_indicator(*row, false);
  } else if (is_drink()) {
    lv->Scalebuttoneffect(object());
    item::set_sorting_order(object(), kDrinkRestOrder);
  }
}

STAGE_REGISTER(Level5Drag)
