#pragma once
// Small behaviours that record what the engine does to them.
#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace core_test {

// Every engine call appends "<object>.<call>" here.
std::vector<std::string>& calls();

class Recorder : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Recorder>& c);
  void awake() override;
  void on_enable() override;
  void start() override;
  void update() override;
  void on_disable() override;
  void on_destroy() override;

  void ping();
  void ping_int(int v);
  stage::Routine count_up();
  stage::Routine count_to(int n);

  int value = 0;
  float speed = 0;
  std::string label;
  stage::ObjectRef target;
  std::vector<stage::ObjectRef> targets;
  stage::ComponentRef<Recorder> peer;
  int updates = 0;
  int last_int = 0;
  int pings = 0;

 private:
  void note(const char* what);
};

}  // namespace core_test
