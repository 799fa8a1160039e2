/*
 * Runs the motion of a pouring item in two parts: pour_pose starts the move and the tilt, and the
 * pour routine then times the effects, the turn back and the return to rest. Both reach the item
 * by name through poured, which warns and gives null when it is missing.
 */
#include "stations/common/Pour.h"

#include <string>

#include "stations/common/ItemState.h"

namespace station {

namespace {

namespace tween = stage::tween;

stage::Object* poured(const PourValues& v) {
  stage::Object* o = stage::find(v.item);
  if (!o) stage::log_warning(std::string("pour: no object named '") + v.item + "'");
  return o;
}

}  // namespace

void pour_pose(const PourValues& v) {
  stage::Object* o = poured(v);
  if (!o) return;
  tween::move_to(
      o,
      {.x = v.pour_spot.x, .y = v.pour_spot.y, .time = v.tween_time, .ease = stage::Ease::OutExpo});
  tween::rotate_to(o, {.z = v.tilt, .time = v.tween_time, .ease = stage::Ease::OutExpo});
}

stage::Routine pour(const PourValues& v) {
  if (v.start_wait > 0) co_await stage::wait(v.start_wait);
  if (v.pouring_order >= 0) item::set_sorting_order(poured(v), v.pouring_order);
  item::play(v.particle);
  item::play(v.sound);
  if (v.pour_time > 0) co_await stage::wait(v.pour_time);
  item::stop(v.sound);
  item::stop(v.particle);
  if (v.straighten_wait > 0) co_await stage::wait(v.straighten_wait);
  // Looked up again after each wait, because the item may have been destroyed while the routine
  // slept; a pointer kept from before the wait could dangle. With no item, the remaining waits
  // still run.
  if (stage::Object* o = poured(v)) {
    if (v.straight_order >= 0) item::set_sorting_order(o, v.straight_order);
    tween::rotate_to(o, {.z = 0.0f, .time = v.tween_time, .ease = stage::Ease::OutExpo});
  }
  if (v.back_wait > 0) co_await stage::wait(v.back_wait);
  if (stage::Object* o = poured(v))
    tween::move_to(o, {.x = v.rest_spot.x,
                       .y = v.rest_spot.y,
                       .time = v.tween_time,
                       .ease = stage::Ease::OutExpo});
}

}  // namespace station
