#pragma once
// A placeholder the scenes may carry; it has no operations.
#include "engine/stage.h"

class GravityController : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<GravityController>&) {}
};
