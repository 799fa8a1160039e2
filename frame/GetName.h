#pragma once
// Remembers the name of the object last pressed, for the routines that must know which of
// several like objects (coins, tray items) was pressed.
#include <string>

#include "engine/stage.h"

class GetName : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<GetName>&) {}

  static std::string clickedCardName;
  // The very object last pressed: copies share one name, so the name alone cannot tell them apart.
  static stage::ObjectRef clickedObject;

  void on_pick() override;
};
