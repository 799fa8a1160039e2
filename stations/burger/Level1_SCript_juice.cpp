// The burger station's juice machine: the shared machine with the burger's numbers.
#include "stations/burger/Level1_SCript.h"

void Level1_SCript::mango_bowl_drag() {
  if (juice_.begin_pour()) start_routine(mango_wait(), "mango_wait");
}

stage::Routine Level1_SCript::mango_wait() {
  return juice_.pour();
}

stage::Routine Level1_SCript::juice_btn() {
  return juice_.fill();
}
