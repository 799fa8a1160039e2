#include "stations/iceland/Level5Drag.h"

#include "stations/common/ItemState.h"
#include "stations/common/Serving.h"
#include "stations/iceland/Level5.h"

using stage::Object;
using stage::Vec3;

struct Level5Drag::PouredItem {
  const char* name;
  // Its drop zone, switched by its renderer; null: the level's water_glass_ind, switched by its
  // object so that it has no bounds while it is hidden.
  const char* indicator;
  held::Pose pose;
  void (Level5::*poured)();
};

namespace {

constexpr held::Pose kJar{.held = {15}, .rest = {6}};
// The water glass rests without its pulse.
constexpr held::Pose kWaterGlass{
    .held = {15, {16, -1, -1}}, .rest = {6, {7, -1, -1}}, .pulse = held::Pulse::Off};

const Level5Drag::PouredItem kPoured[] = {
    {"Coffee_Jar", "Coffee_Jar_Indication", kJar, &Level5::coffee_jar_drag},
    {"Water_Glass", nullptr, kWaterGlass, &Level5::glass_drag},
    {"Coffee_Jar1", "Coffee_Jar_Indication1", kJar, &Level5::coffee_jar1_drag},
    {"Milk", "Milk_Indication", kJar, &Level5::milk_drag},
};

constexpr held::Pose kDrink{.held = {20}, .rest = {14}};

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

held::DropZone Level5Drag::zone(const PouredItem& row) const {
  if (row.indicator) return {stage::find(row.indicator), true};
  Level5* lv = level();
  return {lv ? lv->water_glass_ind.get() : nullptr};
}

// ---- pick and release

void Level5Drag::ready_item() {
  take_pose(held::pick);
}

void Level5Drag::rest_item() {
  take_pose(held::rest);
}

void Level5Drag::take_pose(held::PoseStep step) {
  Level5* lv = level();
  if (!lv) return;
  if (const PouredItem* row = poured_item())
    step(*lv, object(), row->pose, zone(*row));
  else if (is_drink())
    step(*lv, object(), kDrink, {});
}

// ---- drag step

void Level5Drag::drop_tests(const Vec3& p) {
  Level5* lv = level();
  if (!lv) return;
  if (const PouredItem* row = poured_item())
    held::drop(*lv, object(), zone(*row), p, true, [lv, row] { (lv->*row->poured)(); });
  else if (is_drink())
    serve(p);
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
  item::set_sorting_order(object(), kDrink.rest.self);
}

STAGE_REGISTER(Level5Drag)
