#pragma once
// One run of the game as the command line asks: a world, its start scene, and either the
// window back end or fixed offscreen steps, with input recording or replay and frame
// statistics. frame() is one frame; the caller loops (a browser would call it per frame).
#include <chrono>
#include <memory>
#include <string>

#include "app/frame_stats.h"
#include "app/input_record.h"
#include "app/instance_lock.h"
#include "app/log_file.h"
#include "app/options.h"
#include "engine/backend/sdl/raster_fonts.h"
#include "engine/core/log.h"

namespace stage {
class World;
namespace sdl {
class SdlBackend;
}
}  // namespace stage

namespace app {

class GameApp {
 public:
  using Clock = std::chrono::steady_clock;
  explicit GameApp(Options options, Clock::time_point started = Clock::now());
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Everything before the first frame. Non-zero: the exit code, the reason printed.
  int start();
  // One frame; false once the run is over (the window closed, a limit reached).
  bool frame();
  // The screenshot and the statistics; the exit code.
  int finish();

  stage::World& world() { return *world_; }
  const FrameStats& stats() const { return stats_; }
  uint64_t seed() const { return seed_; }

 private:
  bool limit_reached() const;
  // Window and headless runs: one copy per preference file and per log folder. Non-zero
  // when another copy holds them (said on standard error, and in a message box for a window).
  int take_instance_locks();
  stage::LogTargets log_targets();
  stage::Vec2 stage_size() const;

  Options options_;
  InstanceLock prefs_lock_, log_lock_;  // let go of last, after the world's last write
  LogFile log_file_;                    // before the world, which writes to it until its end
  Clock::time_point started_;
  Clock::time_point last_frame_{};
  uint64_t seed_ = 1;
  int frames_ = 0;
  bool stuck_ = false;  // a broken scene with nowhere to go back to ended the run
  std::unique_ptr<stage::World> world_;
  std::unique_ptr<stage::sdl::SdlBackend> backend_;
  stage::sdl::RasterFonts fonts_;  // the screenshot's; the window has its own
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<InputReplay> replay_;
  FrameStats stats_;
};

}  // namespace app
