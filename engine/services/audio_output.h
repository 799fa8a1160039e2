#pragma once
// Where audio sources send what they are asked to do. A back end that makes sound implements
// AudioOutput; without one the game stays silent and only the world's record keeps the events.
#include <string>

namespace stage {

struct SoundClip;

struct AudioEvent {
  enum class Kind { Play, Stop, OneShot };
  Kind kind = Kind::Play;
  std::string source;  // the audio source's object name
  std::string clip;    // empty for a stop
  const SoundClip* clip_ref = nullptr;
  const void* source_id = nullptr;  // tells sources apart, to map them onto channels
  float volume = 1;
  bool loop = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void handle(const AudioEvent& event) = 0;
};

}  // namespace stage
