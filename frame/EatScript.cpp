#include "frame/EatScript.h"

void EatScript::on_pick() {
  offset = stage::pointer_world(screenPoint.z);
  fsScript->AddMask(offset.x, offset.y);
  stage::world().input().cursor_visible = false;
  // A copy: a handler may add or remove handlers.
  auto handlers = ActionDownEvent;
  for (auto& h : handlers)
    if (h) h();
}

STAGE_REGISTER(EatScript)
