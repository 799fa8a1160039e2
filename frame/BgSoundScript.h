#pragma once
// Keeps the background music going from scene to scene: its object survives every load and the
// music object "Bg_Sound1" is started once.
#include "engine/stage.h"

class BgSoundScript : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<BgSoundScript>&) {}

 private:
  void awake() override;
  void start() override;

  // The first music keeper. Another scene start that brings its own keeper (scene 0 loaded
  // again) must not add a second tune over the first one.
  static stage::ComponentRef<BgSoundScript> kept_;
};
