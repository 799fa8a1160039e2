/*
 * Carries held pizza-kitchen items to where they may be dropped. A pick or release sets the item's
 * pose from one table of rows, and a drag step tries each drop in turn, each test doing nothing
 * unless the held item's name fits. A plate dropped on the oven starts the bake through Level4;
 * the baked item or the cup goes to an order, and the baked item can also be binned. Oven child 1
 * is the shared state: while it shows, no plate is taken.
 */
#include "stations/pizza/Level4Drag.h"

#include "stations/common/HeldItem.h"
#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"
#include "stations/pizza/KitchenNames.h"
#include "stations/pizza/Level4.h"

using stage::Object;
using stage::Vec3;

namespace {

Object* oven_part(int i) {
  return item::child_of(pizza::kOven, i);
}

// Child 1 is shown from the drop until empty_oven hides it, so the oven counts as full during the
// bake and until the baked item is served or binned.
bool oven_empty() {
  return !item::shown(oven_part(1));
}

// A plate, its base above it and the toppings above the base.
void pizza_stack(Object* plate, int order) {
  // With order 7 the plate gets 7, the base 8 and the toppings 9.
  item::set_sorting_order(plate, order);
  Object* base = plate->child(0);
  if (!base) return;
  item::set_sorting_order(base, order + 1);
  for (int k : pizza::kToppings) item::set_sorting_order(base->child(k), order + 2);
}

// The nachos plate, the nachos, their chips and the two sauces on top.
void nachos_stack(Object* plate, int order) {
  item::set_sorting_order(plate, order);
  Object* nachos = plate->child(0);
  if (!nachos) return;
  item::set_sorting_order(nachos, order + 1);
  item::set_sorting_order(nachos->child(0), order + 2);
  item::set_sorting_order(nachos->child(1), order + 3);
  item::set_sorting_order(nachos->child(2), order + 3);
}

constexpr held::Pose kPizzaPlate{.held = {19}, .rest = {7}, .stack = pizza_stack};
constexpr held::Pose kNachosPlate{.held = {20}, .rest = {6}, .stack = nachos_stack};
constexpr held::Item kCup{pizza::kCupHolder, {.held = {20}, .rest = {7}}, true};

const held::Item kItems[] = {
    kCup,
    {pizza::kPlate1, kPizzaPlate},
    {pizza::kPlate2, kPizzaPlate},
    {pizza::kNachosPlate, kNachosPlate},
    {pizza::kBaked, {.held = {20}, .rest = {8}}},
};

void hide_with_children(Object* o) {
  if (!o) return;
  item::show(o, false);
  for (int i = 0; i < o->child_count(); ++i) item::show(o->child(i), false);
}

}  // namespace

void Level4Drag::describe(stage::ClassInfo<Level4Drag>&) {}

Level4* Level4Drag::level() const {
  return stage::find_object_of_type<Level4>();
}

bool Level4Drag::is_nachos_plate() const {
  return object()->name() == pizza::kNachosPlate;
}

bool Level4Drag::is_baked() const {
  return object()->name() == pizza::kBaked;
}

bool Level4Drag::is_cup() const {
  return kCup.is(object());
}

// ---- pick and release

void Level4Drag::ready_item() {
  take_pose(held::pick);
  // Ends the particles that timer_fun started when the bake finished.
  if (is_baked()) item::stop(pizza::kOvenParticle);
}

void Level4Drag::rest_item() {
  take_pose(held::rest);
}

void Level4Drag::take_pose(held::PoseStep step) {
  Level4* lv = level();
  if (!lv) return;
  for (const held::Item& row : kItems)
    if (row.is(object())) step(*lv, object(), row.pose, {});
}

// ---- drag step

void Level4Drag::drop_tests(const Vec3& p) {
  // The held item has one name, so at most one of these three calls gets past its name test.
  oven_drop(pizza::kPlate1, p);
  oven_drop(pizza::kPlate2, p);
  oven_drop(pizza::kNachosPlate, p);
  discard(p);
  serve_baked(p);
  serve_cup(p);
}

void Level4Drag::remove_drag() {
  if (Level4* lv = level()) lv->dragdestroy(object(), true);
}

void Level4Drag::oven_drop(const char* plate, const Vec3& p) {
  Level4* lv = level();
  if (!lv || object()->name() != plate || !item::hits(stage::find("Pizza_Rect"), p) ||
      !oven_empty())
    return;
  bool nachos = is_nachos_plate();
  remove_drag();
  object()->set_position(pos);
  Object* baked = oven_part(1);
  item::set_sprite(baked, nachos ? "beach/ref" : "beach/o_pizza");
  if (baked) baked->set_local_scale(nachos ? Vec3{0.8f, 0.8f, 0} : Vec3{1, 1, 0});
  // Hiding the base and its children makes the plate incomplete; otherwise plate_readiness would
  // give it a drag again on the next frame.
  hide_with_children(object()->child(0));
  item::show(baked, true);
  if (nachos) {
    held::set_orders(object(), kNachosPlate, kNachosPlate.rest);
  } else {
    // The pick's scale-back tween would carry the plate past its smaller size.
    stage::tween::stop_tweens(object());
    object()->set_local_scale({0.8f, 0.8f, 0});
    held::set_orders(object(), kPizzaPlate, kPizzaPlate.rest);
  }
  item::show(oven_part(0), true);
  lv->timer_f();
}

void Level4Drag::empty_oven() {
  item::show(object(), false);
  object()->set_position(pos);
  // 8 is also the rest order in the baked item's row of kItems.
  item::set_sorting_order(object(), 8);
}

void Level4Drag::discard(const Vec3& p) {
  if (!is_baked() || !item::hits(stage::find("Dust_Bin_Rect"), p)) return;
  remove_drag();
  empty_oven();
}

serving::Match Level4Drag::ordered_item_under(const Vec3& p) const {
  Level4* lv = level();
  // Without a level the result is an empty match, which both callers treat as no order here.
  return lv ? serving::open_item_under(lv->open_bubble(), lv->a, object(), p) : serving::Match{};
}

void Level4Drag::serve_baked(const Vec3& p) {
  if (!is_baked()) return;
  serving::Match ordered = ordered_item_under(p);
  if (!ordered) return;
  remove_drag();
  serving::serve(ordered, nullptr);
  empty_oven();
}

void Level4Drag::serve_cup(const Vec3& p) {
  if (!is_cup()) return;
  serving::Match ordered = ordered_item_under(p);
  if (!ordered) return;
  if (Level4* lv = level()) lv->dragdestroy(object());
  stage::destroy(object());
  serving::serve(ordered, nullptr);
  // coke_m_btn switched the button off; serving the cup is what allows the next pour.
  supply::set_button(pizza::kCokeButton, true);
  item::play("Match_Sound");
}

STAGE_REGISTER(Level4Drag)
