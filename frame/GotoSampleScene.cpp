/*
 * Starts a coroutine that waits 3 s and then loads "QV_AdsSampleScene" by name.
 */
#include "frame/GotoSampleScene.h"

void GotoSampleScene::start() {
  start_routine(open_sample(), "open_sample");
}

stage::Routine GotoSampleScene::open_sample() {
  co_await stage::wait(3.0f);
  stage::world().scenes().load("QV_AdsSampleScene");
}

STAGE_REGISTER(GotoSampleScene)
