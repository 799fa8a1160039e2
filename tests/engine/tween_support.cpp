/*
 * Records completion calls: a probe that gets the message "done" counts it and adds its label to
 * one list shared by all probes.
 */
#include "tests/engine/tween_support.h"

namespace tween_test {

std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

void TweenProbe::describe(stage::ClassInfo<TweenProbe>& c) {
  c.method("done", &TweenProbe::done);
}

void TweenProbe::done() {
  ++done_count;
  calls().push_back(label);
  // Runs last, so the callback already sees the new count and label.
  if (then) then();
}

}  // namespace tween_test

STAGE_REGISTER_AS(tween_test::TweenProbe, "TweenProbe")
