/*
 * Overwrites two static fields at each press, so only the last press counts.
 */
#include "frame/GetName.h"

std::string GetName::clickedCardName;
stage::ObjectRef GetName::clickedObject;

void GetName::on_pick() {
  clickedCardName = object()->name();
  clickedObject = object();
  stage::log_debug(clickedCardName + "-");
}

STAGE_REGISTER(GetName)
