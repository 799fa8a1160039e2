#pragma once
// A small burst of sprites. Headless it keeps only what it was asked: a play lasts `lifetime`
// seconds of game time, or until stopped.
#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/data/catalogues.h"

namespace stage {

class ParticleSystem : public Component {
 public:
  static void describe(ClassInfo<ParticleSystem>& c);

  SpriteRef sprite = nullptr;
  int count = 12;
  float spread = 1;    // world units the particles fly out
  float lifetime = 1;  // seconds
  bool play_on_start = true;

  void play();  // restarts the burst
  void stop();
  bool is_playing() const;

  int play_count() const { return plays_; }
  double started_at() const { return started_; }  // game time of the last play

  void start() override;
  void on_disable() override { playing_ = false; }

 private:
  bool playing_ = false;
  int plays_ = 0;
  double started_ = 0;
};

}  // namespace stage
