// One frame of a fixed workload: 500 objects under one parent, each with a child carrying a
// sprite stand-in and a per-frame check that looks a sibling up by name; 200 endless routines
// on a 0.5 s wait; 1,000 ping-pong table tweens (500 of scale, 500 of position, 0.5 s each way).
// Prints the median microseconds per frame over 3,000 frames after a warm-up. The argument
// multiplies every count (4 and 16 times as many objects, routines and tweens): the cost of a
// frame should grow with the counts, not faster. BM_TweenFrameRatio plays the 1x and the 16x
// workload side by side in one run, in turns, so that both meet the same machine: on a shared
// machine, runs a few seconds apart can differ by a third.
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

class BenchLookup : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<BenchLookup>&) {}
  int index = 0;
  int objects = 500;  // siblings, itself included
  void update() override {
    stage::Object* parent = object()->parent();
    stage::Object* other = parent->find_child("Obj" + std::to_string((index * 7) % objects));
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
  const int objects = 500 * scale;
  stage::Object* parent = world.create_object("Parent");
  for (int i = 0; i < objects; ++i) {
    stage::Object* o = world.create_object("Obj" + std::to_string(i));
    o->set_parent(parent, false);
    o->set_local_position({-6.0f + 0.024f * static_cast<float>(i % 500), 0, 0});
    stage::Object* child = world.create_object("Sprite");
    child->set_parent(o, false);
    child->add<stage::SpriteRenderer>();
    auto* lookup = o->add<BenchLookup>();
    lookup->index = i;
    lookup->objects = objects;
    if (i % 5 < 2) o->add<BenchTicker>();  // 200 in every 500
    tween::scale_to(o, {.x = 1.2f, .y = 1.2f, .time = 0.5f, .loop = stage::Loop::PingPong});
    tween::move_to(o, {.y = 1.0f, .time = 0.5f, .loop = stage::Loop::PingPong});
  }
}

double median_of(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Microseconds of one frame of the harness's game.
double timed_step(stage::testing::Harness& game) {
  auto begin = std::chrono::steady_clock::now();
  game.step();
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - begin).count();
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
  double median = median_of(frame_us);
  state.counters["median_us"] = median;
  state.counters["routines"] = game.world().running_routines();
  std::printf("tween frame x%d: median %.2f us per frame over %zu frames (ticks %d)\n",
              static_cast<int>(state.range(0)), median, frame_us.size(), g_ticks);
}

// Each iteration is a turn of 40 frames of the 1x game, then 10 of the 16x game. The first frames
// of a turn find the caches full of the other game's data and are left out of the medians.
void BM_TweenFrameRatio(benchmark::State& state) {
  stage::testing::Harness small;
  build(small.world(), 1);
  small.step(300);
  stage::testing::Harness large;
  build(large.world(), 16);
  large.step(300);
  std::vector<double> small_us, large_us;
  for (auto _ : state) {
    for (int i = 0; i < 40; ++i) {
      double us = timed_step(small);
      if (i >= 10) small_us.push_back(us);
    }
    for (int i = 0; i < 10; ++i) {
      double us = timed_step(large);
      if (i >= 2) large_us.push_back(us);
    }
  }
  benchmark::DoNotOptimize(g_sink);
  const double small_median = median_of(small_us);
  const double large_median = median_of(large_us);
  state.counters["x1_median_us"] = small_median;
  state.counters["x16_median_us"] = large_median;
  state.counters["x16_over_x1"] = small_median > 0 ? large_median / small_median : 0.0;
  std::printf("tween frame side by side: x1 median %.2f us, x16 median %.2f us, %.1f times\n",
              small_median, large_median, small_median > 0 ? large_median / small_median : 0.0);
}

BENCHMARK(BM_TweenFrame)->Arg(1)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame)->Arg(4)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrame)->Arg(16)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenFrameRatio)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
