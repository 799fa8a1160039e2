/*
 * Records an event before passing it to the output; counts come from that record alone, so
 * unrecorded events are missing.
 */
#include "engine/render/audio.h"

namespace stage {

void Audio::emit(const AudioEvent& e) {
  if (recording_) events_.push_back(e);
  if (output_) output_->handle(e);
}

int Audio::count(AudioEvent::Kind kind, const std::string& clip) const {
  int n = 0;
  for (const auto& e : events_)
    if (e.kind == kind && (clip.empty() || e.clip == clip)) ++n;
  return n;
}

}  // namespace stage
