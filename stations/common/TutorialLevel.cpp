/*
 * Runs the opening prompt and its three answers as routines: the no and skip routines wait and
 * then load the level scene, while the yes routine plays the station's step table first. The two
 * pulse methods pass an object to the pulse helpers and are what the table's pulse words call.
 */
#include "stations/common/TutorialLevel.h"

#include "frame/PulseContract.h"
#include "stations/common/TutorialWords.h"

void TutorialLevel::Scalebuttoneffect(const stage::ObjectRef& Givenobject) {
  pulse::switch_on(Givenobject);
}

void TutorialLevel::Scalebuttoneffectdestroy(const stage::ObjectRef& Givenobject) {
  pulse::switch_off(Givenobject);
}

void TutorialLevel::start() {
  start_routine(prompt(), "start");
}

stage::Routine TutorialLevel::prompt() {
  co_await stage::wait(0.5f);
  tutorial::show("Black_Bg")(*this);
  if (stage::Object* p = pop_up.get()) p->set_active(true);
}

stage::Routine TutorialLevel::no_btn() {
  co_await stage::wait(values_.no_wait);
  stage::world().scenes().load(values_.level_scene);
}

stage::Routine TutorialLevel::skip_btn() {
  co_await stage::wait(values_.skip_wait);
  stage::world().scenes().load(values_.level_scene);
}

stage::Routine TutorialLevel::yes_btn() {
  // The table is built once, and the loop keeps it alive across the waits. A step with wait 0
  // shares its frame with the next step.
  for (const TutorialStep& step : steps()) {
    for (const TutorialAction& action : step.actions) action(*this);
    if (step.wait > 0) co_await stage::wait(step.wait);
  }
  stage::world().scenes().load(values_.level_scene);
}
