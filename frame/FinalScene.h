#pragma once
// Places a copy of "DepthMask" where the player tapped, while the rate flag of the game state
// is set (nothing sets it yet, so in the game AddMask ends at once).
#include "engine/stage.h"

class FinalScene : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<FinalScene>&) {}

  void AddMask(float x, float y);
};
