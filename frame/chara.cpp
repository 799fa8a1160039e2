/*
 * Looks the target up after the wait, then starts a four-second linear tween.
 */
#include "frame/chara.h"

void chara::start() {
  start_routine(slide(), "start");
}

stage::Routine chara::slide() {
  co_await stage::wait(0.5f);
  stage::tween::local_move(stage::find("GameObject"), {3.21f, 0, 0}, 4.0f)
      .ease(stage::Ease::Linear);
}

STAGE_REGISTER(chara)
