#pragma once
// The pointer and touch input of a run, frame by frame, as JSON lines. Positions are kept in
// world coordinates (through the main camera, onto the plane z = 0), so a replay fits any
// window size; each frame also keeps its time step, so a replay with the same seed steps the
// game exactly as the recorded run did, headless or in the window.
//
//   {"yumstreet_input":1,"seed":7,"scene":"0"}
//   {"frame":1,"dt":0.0166667,"real_dt":0.0166667,"events":[["down",0,-1.25,0.5]]}
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/pointer_events.h"

namespace stage {
class World;
}

namespace app {

using stage::sdl::PointerEvent;

// Stage pixels to world and back, through the world's main camera and its input's screen
// size; without a camera the pixels are kept as they are.
stage::Vec3 stage_to_world(stage::World& world, stage::Vec2 pixels);
stage::Vec2 world_to_stage(stage::World& world, stage::Vec3 point);

struct RecordedFrame {
  float dt = 0;
  float real_dt = 0;
  std::vector<PointerEvent> events;  // positions in world coordinates (x, y; z is 0)
};

class InputRecorder {
 public:
  // False with `error` when the file cannot be written.
  bool open(const std::string& path, uint64_t seed, const std::string& scene, std::string& error);
  // Writes the frame; `events` come in stage pixels and leave as the world-rounded pixels the
  // game must see, so the recorded run and its replay see the very same input.
  void write(stage::World& world, float dt, float real_dt, std::vector<PointerEvent>& events);

 private:
  std::ofstream out_;
  uint64_t frame_ = 0;
};

class InputReplay {
 public:
  bool open(const std::string& path, std::string& error);
  uint64_t seed() const { return seed_; }
  const std::string& scene() const { return scene_; }
  bool done() const { return next_ >= frames_.size(); }
  size_t frame_count() const { return frames_.size(); }
  // The next frame, with its event positions turned into stage pixels for this world.
  RecordedFrame next(stage::World& world);

 private:
  std::vector<RecordedFrame> frames_;
  size_t next_ = 0;
  uint64_t seed_ = 1;
  std::string scene_;
};

}  // namespace app
