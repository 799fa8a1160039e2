#pragma once
// A shake of the local position or the local scale in x and y: a zigzag through random points
// that fade from the full strength to nothing, ending exactly where it started.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/refs.h"
#include "engine/tween/playback.h"

namespace stage {

class ShakeTrack : public TweenTrack {
 public:
  // vibrato: turns per second; randomness: how far (degrees) each turn strays from a reversal.
  ShakeTrack(ObjectRef target, bool scale, float time, float strength, int vibrato,
             float randomness);

  bool alive() const override { return static_cast<bool>(target_); }
  float begin() override;
  void write(float u, float s) override;
  void write_end(bool at_target) override;

 private:
  void put(const Vec3& v) const;

  ObjectRef target_;
  bool scale_;
  float time_;
  float strength_;
  int vibrato_;
  float randomness_;
  Vec3 start_{};
  std::vector<Vec2> points_;  // offsets, from 0 at the start to 0 at the end
};

}  // namespace stage
