#pragma once
// What the tween tests share: a headless game with root objects made on demand, and a small
// behaviour that receives completion calls by name and records them in one list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace tween_test {

// Every "done" call of every probe, in the order they ran, as the probes' labels.
std::vector<std::string>& calls();

class TweenProbe : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<TweenProbe>& c);
  std::string label;
  int done_count = 0;
  std::function<void()> then;  // runs after each "done"

 private:
  void done();
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { calls().clear(); }

  stage::Object* make(const std::string& name, stage::Vec3 position = {}) {
    stage::Object* o = h.world().create_object(name);
    o->set_local_position(position);
    return o;
  }
  TweenProbe* probe(stage::Object* o, const std::string& label) {
    auto* p = o->add<TweenProbe>();
    p->label = label;
    return p;
  }
  int probe_count(stage::Object* o) const { return o->get<TweenProbe>()->done_count; }
  void step(int frames = 1) { h.step(frames); }

  stage::testing::Harness h;
};

}  // namespace tween_test
