/*
 * Starts one jump tween to (jumpx, jumpy, jumpz) from the registered fields; the whole-number
 * power and delay are converted to float for the tween calls.
 */
#include "frame/Jump.h"

void Jump::describe(stage::ClassInfo<Jump>& c) {
  c.field("jumpx", &Jump::jumpx);
  c.field("jumpy", &Jump::jumpy);
  c.field("jumpz", &Jump::jumpz);
  c.field("jumppower", &Jump::jumppower);
  c.field("No_ofJumps", &Jump::No_ofJumps);
  c.field("Delay", &Jump::Delay);
  c.field("time", &Jump::time);
}

void Jump::start() {
  stage::tween::jump(object(), {jumpx, jumpy, jumpz}, static_cast<float>(jumppower), No_ofJumps,
                     time)
      .delay(static_cast<float>(Delay));
}

STAGE_REGISTER(Jump)
