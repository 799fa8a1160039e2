#pragma once
// A placeholder the scenes may carry; it does nothing yet.
#include "engine/stage.h"

class PlayerManager : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<PlayerManager>&) {}

  void start() override {}
  void update() override {}
};
