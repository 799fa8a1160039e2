#pragma once
// Plays clips from assets/sounds.json on its object. What it is asked is sent to the world's
// audio (recorded, and heard when a back end gives an output). A clip that does not loop counts
// as playing for its length: the recipe's "duration" in seconds, else 1 s, on the real-time clock.
#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/data/catalogues.h"
#include "engine/services/audio_output.h"

namespace stage {

class AudioSource : public Component {
 public:
  static void describe(ClassInfo<AudioSource>& c);

  ClipRef clip = nullptr;
  bool loop = false;
  bool play_on_start = true;
  float volume = 1;

  void play();  // restarts the clip; nothing without a clip
  void stop();
  void play_one_shot(ClipRef one_shot, float volume_scale = 1);  // over whatever plays
  bool is_playing() const;

  void start() override;
  void on_disable() override;

 private:
  void send(AudioEvent::Kind kind, ClipRef c, float v, bool looping);
  bool playing_ = false;
  bool looping_ = false;
  double clip_end_ = 0;
  double one_shot_end_ = 0;
};

// A clip's length in seconds: its recipe's "duration", else 1.
double clip_duration(ClipRef clip);

}  // namespace stage
