// One frame of a fixed workload: 500 objects under one parent, each with a child carrying a
// sprite stand-in and a per-frame check that looks a sibling up by name; 200 endless routines
// on a 0.5 s wait; 1,000 ping-pong table tweens (500 of scale, 500 of position, 0.5 s each way).
// Prints the median microseconds per frame over 3,000 frames after a warm-up. The argument
// multiplies every count (4 and 16 times as many objects, routines and tweens): the cost of a
// frame should grow with the counts, not faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "engine/tween/table_tween.h"

namespace {

int g_sink = 0;
int g_ticks = 0;
int g_objects = 500;

class BenchLookup : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<BenchLookup>&) {}
  int index = 0;
  void update() override {
    stage::Object* parent = object()->parent();
    stage::Object* other = parent->find_child("Obj" + std::to_string((index * 7) % g_objects));
    if (other) g_sink += other->child_count();
  }
};

class BenchTicker : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<BenchTicker>&) {}
  void start() override { start_routine(tick(), "tick"); }

 private:
  stage::Routine tick() {
    for (;;) {
      co_await stage::wait(0.5f);
      ++g_ticks;
    }
  }
};

}  // namespace

STAGE_REGISTER(BenchLookup)
STAGE_REGISTER(BenchTicker)

namespace {

namespace tween = stage::tween;

void build(stage::World& world, int scale) {
  g_objects = 500 * scale;
  stage::Object* parent = world.create_object("Parent");
  for (int i = 0; i < g_objects; ++i) {
    stage::Object* o = world.create_object("Obj" + std::to_string(i));
    o->set_parent(parent, false);
    o->set_local_position({-6.0f + 0.024f * static_cast<float>(i % 500), 0, 0});
    stage::Object* child = world.create_object("Sprite");
    child->set_parent(o, false);
    child->add<stage::SpriteRenderer>();
    o->add<BenchLookup>()->index = i;
    if (i % 5 < 2) o->add<BenchTicker>();  // 200 in every 500
    tween::scale_to(o, {.x = 1.2f, .y = 1.2f, .time = 0.5f, .loop = stage::Loop::PingPong});
    tween::move_to(o, {.y = 1.0f, .time = 0.5f, .loop = stage::Loop::PingPong});
  }
}

void BM_TweenFrame(benchmark::State& state) {
  stage::testing::Harness game;
  build(game.world(), static_cast<int>(state.range(0)));
  game.step(300);  // warm-up: starts, routines and tweens all running
  std::vector<double> frame_us;
  frame_us.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    game.step();
    auto end = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(end - begin).count();
    state.SetIterationTime(seconds);
    frame_us.push_back(seconds * 1e6);
  }
  benchmark::DoNotOptimize(g_sink);
  std::sort(frame_us.begin(), frame_us.end());
  double median = frame_us.empty() ? 0.0 : frame_us[frame_us.size() / 2];
  state.counters["median_us"] = median;
  state.counters["routines"] = game.world().running_routines();
  std::printf("tween frame x%d: median %.2f us per frame over %zu frames (ticks %d)\n",
              static_cast<int>(state.range(0)), median, frame_us.size(), g_ticks);
}

BENCHMARK(BM_TweenFrame)->Arg(1)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame)->Arg(4)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame)->Arg(16)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
