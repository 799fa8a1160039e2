/*
 * Registers the rest scale's component and tells whether that scale must be kept.
 */
#include "frame/PulseRest.h"

#include "frame/ScaleBtnEffect.h"

void PulseRest::describe(stage::ClassInfo<PulseRest>& c) {
  c.field("x", &PulseRest::x).field("y", &PulseRest::y);
}

bool PulseRest::in_use() const {
  // Several effects may be present; one that is staying is enough.
  for (const ScaleBtnEffect* effect : object()->get_all<ScaleBtnEffect>())
    if (!effect->destroy_pending()) return true;
  const stage::TableTween* back = way_back.get();
  return back && back->running() && !back->destroy_pending();
}

STAGE_REGISTER(PulseRest)
