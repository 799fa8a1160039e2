/*
 * Copies "DepthMask" to a tapped point, but only strictly inside the square from -2 to 2 on both
 * axes: (1.9, 0) gets a copy, (2, 0) does not.
 */
#include "frame/FinalScene.h"

#include "frame/GameManager.h"

using stage::log_debug;

void FinalScene::AddMask(float x, float y) {
  if (!GameManager::Instance().b_isRateCall) return;
  log_debug("Rect Start");
  if (x > -2 && x < 2 && y > -2 && y < 2) {
    if (stage::Object* mask = stage::find("DepthMask")) {
      stage::Object* copy = stage::instantiate(*mask);
      copy->set_position({x, y, 0});
      copy->set_euler({0, 0, 0});
    } else {
      stage::log_warning("FinalScene.AddMask: no object \"DepthMask\" to copy");
    }
    log_debug("In To The Rect Start");
  }
  log_debug("Rect End");
}

STAGE_REGISTER(FinalScene)
