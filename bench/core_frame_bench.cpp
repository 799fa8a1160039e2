// One frame of a synthetic scene: 500 objects whose per-frame check looks an object up by name
// and reads its child count, plus 200 running routines.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

class LookupProbe : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<LookupProbe>& c) { c.field("index", &LookupProbe::index); }
  int index = 0;
  int seen = 0;
  void update() override {
    // Probe 3 looks up "Obj21". As 7 and 500 share no factor, the 500 probes ask for 500 different
    // names, and none repeats another's lookup.
    stage::Object* o = stage::find("Obj" + std::to_string((index * 7) % 500));
    if (o) seen += o->child_count();
  }
};

// An endless routine that wakes every half second of game time, so at 1/60 s steps it spends most
// frames waiting.
class Ticker : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Ticker>&) {}
  int ticks = 0;
  stage::Routine run() {
    for (;;) {
      ++ticks;
      co_await stage::wait(0.5f);
    }
  }
};

void BM_CoreFrame(benchmark::State& state) {
  stage::testing::HarnessOptions opts;
  stage::testing::Harness h(opts);
  h.load_scene_json(R"({ "objects": [ { "name": "Root" } ] })");
  for (int i = 0; i < 500; ++i) {
    stage::Object* o = stage::create_object("Obj" + std::to_string(i));
    stage::create_object("child")->set_parent(o);
    o->add<LookupProbe>()->index = i;
  }
  auto* ticker = h.find("Root")->add<Ticker>();
  // All 200 routines run on the one Ticker and count into the same `ticks`.
  for (int i = 0; i < 200; ++i) ticker->start_routine(ticker->run(), "run");
  // Ten untimed frames keep the first updates of the new objects out of the measurement.
  h.step(10);
  for (auto _ : state) h.step(1);
  benchmark::DoNotOptimize(ticker->ticks);
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

STAGE_REGISTER(LookupProbe)
STAGE_REGISTER(Ticker)
