/*
 * Runs the two drink lines as a chain in which each finished step offers the next. A cup tap shows
 * the cup and offers the jar; the jar's drop pours it and offers the water glass or milk; that
 * pour offers the machine button, the button offers the lever, and the lever fills the cup and
 * offers the drink. Level5Drag calls the drag methods on a drop and serves the drink. The named
 * methods only choose a row, so a change in a shared step affects both lines.
 */
#include "stations/iceland/Level5.h"

#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"
#include "stations/iceland/Level5Drag.h"

using iceland::DrinkLine;
using stage::Object;
using stage::Routine;
namespace tween = stage::tween;

void Level5::describe(stage::ClassInfo<Level5>& c) {
  c.field("order_array", &Level5::order_array).field("water_glass_ind", &Level5::water_glass_ind);
  describe_cycle(c);
  c.method("cups1_btn", &Level5::cups1_btn)
      .method("cups2_btn", &Level5::cups2_btn)
      .method("coffee_jar_drag", &Level5::coffee_jar_drag)
      .method("coffee_jar1_drag", &Level5::coffee_jar1_drag)
      .method("glass_drag", &Level5::glass_drag)
      .method("milk_drag", &Level5::milk_drag)
      .method("coffee_wait1", &Level5::coffee_wait1)
      .method("coffee_wait2", &Level5::coffee_wait2)
      .method("glass_wait", &Level5::glass_wait)
      .method("milk_wait", &Level5::milk_wait)
      .method("machine1_btn", &Level5::machine1_btn)
      .method("machine2_btn", &Level5::machine2_btn)
      .method("machine1_lever_btn", &Level5::machine1_lever_btn)
      .method("machine2_lever_btn", &Level5::machine2_lever_btn);
}

Level5::Level5() : StationLevel(iceland::values(), station::drag_kind<Level5Drag>()) {}

void Level5::start() {
  level_start();
}

void Level5::update() {
  judge_order();
  one_time_interstitial();
}

// Draws a separate picture for each of the three calls, so the two that pass 1 first can show the
// same drink. The order field is reused and ends up holding only the last draw.
void Level5::draw_order() {
  order = stage::random().range(0, 2);
  a = stage::random().range(0, 2);
  show_in_template(0, 1, order_array, order);
  order = stage::random().range(0, 2);
  show_in_template(1, 1, order_array, order);
  order = stage::random().range(0, 2);
  show_in_template(1, 2, order_array, order);
}

// ---- the named methods of the two lines

void Level5::cups1_btn() {
  cup_button(iceland::line1());
}
void Level5::cups2_btn() {
  cup_button(iceland::line2());
}

// The pose is taken at once, within the drop itself; the timed part follows in the routine. The
// other three drag methods work the same way.
void Level5::coffee_jar_drag() {
  station::pour_pose(iceland::line1().jar);
  start_routine(coffee_wait1(), "coffee_wait1");
}
void Level5::glass_drag() {
  station::pour_pose(iceland::line1().second);
  start_routine(glass_wait(), "glass_wait");
}
void Level5::coffee_jar1_drag() {
  station::pour_pose(iceland::line2().jar);
  start_routine(coffee_wait2(), "coffee_wait2");
}
void Level5::milk_drag() {
  station::pour_pose(iceland::line2().second);
  start_routine(milk_wait(), "milk_wait");
}

Routine Level5::coffee_wait1() {
  return pour_jar(iceland::line1());
}
Routine Level5::coffee_wait2() {
  return pour_jar(iceland::line2());
}
Routine Level5::glass_wait() {
  return pour_second(iceland::line1());
}
Routine Level5::milk_wait() {
  return pour_second(iceland::line2());
}

void Level5::machine1_btn() {
  machine_button(iceland::line1());
}
void Level5::machine2_btn() {
  machine_button(iceland::line2());
}

Routine Level5::machine1_lever_btn() {
  return lever(iceland::line1());
}
Routine Level5::machine2_lever_btn() {
  return lever(iceland::line2());
}

// ---- the steps both lines share

void Level5::offer(const char* name) {
  Object* o = need(name);
  if (!o || has_drag(o)) return;
  Scalebuttoneffect(o);
  drag(o);
}

void Level5::offer_button(const char* name) {
  if (Object* o = need(name)) Scalebuttoneffect(o);
  supply::set_button(name, true);
}

void Level5::cup_button(const DrinkLine& line) {
  Object* cup = need(line.cup);
  // A cup that is already showing means the line is in use, so a second tap is ignored. lever()
  // hides the cup at its end, which lets the next run start even while the last drink still waits.
  if (!cup || item::shown(cup)) return;
  item::show(cup, true);
  item::show(cup->child(0), true);
  item::show(cup->child(1), true);
  offer(line.jar.item);
}

// The row is held by reference across the waits, which works because line1() and line2() return
// statics; a temporary row would be gone by the first resume. Objects are instead looked up again
// after each wait.
Routine Level5::pour_jar(const DrinkLine& line) {
  co_await station::pour(line.jar);
  if (Object* jar = need(line.jar.item)) jar->set_local_scale({1, 1, 0});
  co_await stage::wait(0.2f);
  item::set_sorting_order(need(line.jar.item), 6);
  offer(line.second.item);
}

Routine Level5::pour_second(const DrinkLine& line) {
  co_await station::pour(line.second);
  if (line.second_settle_wait > 0) co_await stage::wait(line.second_settle_wait);
  if (Object* o = need(line.second.item)) {
    if (line.second_rest_order >= 0) item::set_sorting_order(o, line.second_rest_order);
    o->set_local_scale({line.second_scale.x, line.second_scale.y, 0});
    if (line.second_child_order >= 0) item::set_sorting_order(o->child(0), line.second_child_order);
  }
  // Outside the lookup above, so the line goes on to its machine even if the poured item is not
  // found.
  offer_button(line.machine_button);
}

void Level5::machine_button(const DrinkLine& line) {
  // The pulse goes off first: it stops every tween of the button, the turn included.
  Object* button = need(line.machine_button);
  supply::set_button(line.machine_button, false);
  item::play(line.machine_sound);
  if (button) Scalebuttoneffectdestroy(button);
  tween::rotate_to(button, {.z = -60.0f});
  // The lever is offered only here, so it comes into play after the machine has been switched on.
  offer_button(line.lever);
}

Routine Level5::lever(const DrinkLine& line) {
  Object* lever = need(line.lever);
  if (lever) Scalebuttoneffectdestroy(lever);
  supply::set_button(line.lever, false);
  tween::rotate_to(need(line.machine_button), {.z = 0.0f, .time = 1.5f});
  tween::rotate_to(lever, {.z = 20.0f});
  item::play(line.coffee_particle);
  item::play(line.coffee_sound);
  Object* cup = need(line.cup);
  Object* fill = cup ? cup->child(0) : nullptr;
  tween::scale_to(fill, {.y = 1.0f, .ease = stage::Ease::Linear});
  co_await stage::wait(1.0f);

  item::stop(line.coffee_sound);
  item::stop(line.coffee_particle);
  tween::rotate_to(need(line.lever), {.z = 0.0f});
  if (line.lever_settle_wait > 0) co_await stage::wait(line.lever_settle_wait);

  item::stop(line.machine_sound);
  item::set_renderer(need(line.drink), true);
  cup = need(line.cup);
  fill = cup ? cup->child(0) : nullptr;
  if (cup) {
    item::show(cup, false);
    item::show(cup->child(1), false);
  }
  if (fill && line.fill_stays_opaque) {
    item::show(fill, true);
    fill->set_local_scale({1, 0, 0});
  } else if (fill) {
    item::show(fill, false);
    tween::scale_to(fill, {.y = 0.0f});
  }
  // Does nothing if the previous drink is still draggable. Level5Drag removes the drag when it
  // serves, so a later run can offer the drink afresh.
  offer(line.drink);
}

STAGE_REGISTER(Level5)
