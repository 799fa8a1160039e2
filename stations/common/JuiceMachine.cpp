#include "stations/common/JuiceMachine.h"

#include "stations/common/ItemState.h"
#include "stations/common/StationLevel.h"
#include "stations/common/Supplies.h"

namespace station {

namespace {

namespace tween = stage::tween;

constexpr const char* kBowl = "Mango_Bowl";
constexpr const char* kButton = "Machine_Button";
constexpr const char* kFill = "Glass_Juice";
constexpr const char* kFillParticle = "Juice_Particle";
constexpr const char* kGlasses = "Glass_Container";
constexpr const char* kGlassTemplate = "Glass_with_juice";

}  // namespace

bool JuiceMachine::begin_pour() {
  if (pouring_) {
    // The pick raised the bowl; the running pour has set its resting orders already or will.
    if (rested_) set_rest_orders();
    return false;
  }
  pouring_ = true;
  rested_ = false;
  pour_pose(v_.pour);
  return true;
}

void JuiceMachine::set_rest_orders() {
  if (stage::Object* bowl = level_.need(kBowl)) {
    item::set_sorting_order(bowl, v_.rest_orders[0]);
    for (int i = 0; i < 3; ++i) item::set_sorting_order(bowl->child(i), v_.rest_orders[i + 1]);
  }
}

stage::Routine JuiceMachine::pour() {
  co_await station::pour(v_.pour);
  if (v_.rest_wait > 0) co_await stage::wait(v_.rest_wait);
  set_rest_orders();
  rested_ = true;
  if (stage::Object* button = level_.need(kButton)) level_.Scalebuttoneffect(button);
  if (v_.button_wait > 0) co_await stage::wait(v_.button_wait);
  supply::set_button(kButton, true);
  pouring_ = false;
}

stage::Routine JuiceMachine::fill() {
  if (stage::Object* button = level_.need(kButton)) level_.Scalebuttoneffectdestroy(button);
  supply::set_button(kButton, false);
  co_await stage::wait(v_.press_wait);
  item::set_sprite(level_.need(kButton), "burger/ready");
  item::play(kFillParticle);
  // The fill rises from the bottom of the machine's window at its full width, and sinks back.
  if (stage::Object* fill = level_.need(kFill))
    tween::scale_to(fill, {.y = 1.0f, .time = v_.fill_time, .ease = stage::Ease::Linear});
  co_await stage::wait(v_.fill_time);
  item::stop(kFillParticle);
  item::set_sprite(level_.need(kButton), "burger/getting ready");
  make_glass();
  if (stage::Object* fill = level_.need(kFill))
    tween::scale_to(fill, {.y = 0.0f, .time = 1.0f, .ease = stage::Ease::OutExpo});
}

void JuiceMachine::make_glass() {
  // One glass at a time: a press while a glass waits makes none, so the holder never holds two
  // glasses that no drag rule can serve.
  stage::Object* glasses = level_.need(kGlasses);
  if (!glasses || glasses->child_count() != 0) return;
  stage::Object* glass = supply::copy_into({.tmpl = kGlassTemplate,
                                            .holder = kGlasses,
                                            .place = supply::Place::WorldFirst,
                                            .at = v_.glass_at});
  if (!glass) return;
  level_.container1 = glass;
  bowl_helper = true;
  level_.Scalebuttoneffect(glass);
  level_.drag(glass);
}

void JuiceMachine::rearm_check() {
  if (v_.rearm != BowlRearm::WhenNoGlassWaits || !bowl_helper) return;
  stage::Object* glasses = stage::find(kGlasses);
  stage::Object* bowl = stage::find(kBowl);
  if (glasses && bowl && glasses->child_count() == 0 && !level_.has_drag(bowl)) level_.drag(bowl);
}

void JuiceMachine::glass_served() {
  if (v_.rearm == BowlRearm::OnServe) level_.drag(stage::find(kBowl));
}

}  // namespace station
