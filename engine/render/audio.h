#pragma once
// The world's audio: every event of its audio sources is recorded (tests read the record) and
// passed on to the back end's output when there is one.
#include <string>
#include <vector>

#include "engine/services/audio_output.h"

namespace stage {

class Audio {
 public:
  void emit(const AudioEvent& e);

  // Not owned; nullptr: silent.
  void set_output(AudioOutput* output) { output_ = output; }
  AudioOutput* output() const { return output_; }

  // The record; a back end may switch it off for a long session.
  void set_recording(bool on) { recording_ = on; }
  const std::vector<AudioEvent>& events() const { return events_; }
  void clear() { events_.clear(); }
  // How many recorded events of this kind name this clip (any clip when empty).
  int count(AudioEvent::Kind kind, const std::string& clip = "") const;

 private:
  AudioOutput* output_ = nullptr;
  bool recording_ = true;
  std::vector<AudioEvent> events_;
};

}  // namespace stage
