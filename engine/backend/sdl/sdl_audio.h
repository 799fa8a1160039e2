#pragma once
// Sound through SDL_mixer: every clip of the catalogue is made once when the device opens
// (recipes synthesised to PCM in the device's format, files loaded), then audio sources'
// events play, stop and layer them. No device means silence and one warning.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/audio_output.h"

namespace stage {
class Catalogues;
}

namespace stage::sdl {

class SdlAudio : public AudioOutput {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default device and makes every clip; false (one warning logged) without a
  // device. A clip that cannot be made logs an error naming it and stays silent. Events
  // handled before it opens are played once it has (a few dozen at most); none after a
  // failed open.
  bool open(const Catalogues& catalogues);
  bool is_open() const { return open_; }
  int clip_count() const { return static_cast<int>(clips_.size()); }

  void handle(const AudioEvent& event) override;

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> pcm;  // Mix_QuickLoad_RAW plays from here; kept as long as the chunk
  };
  bool make_clip(const std::string& name, const nlohmann::json& recipe, const std::string& dir);
  void stop_source(const void* source);

  bool open_ = false;
  bool gave_up_ = false;
  std::vector<AudioEvent> waiting_;
  bool started_audio_ = false;
  int rate_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
  std::map<std::string, Clip> clips_;
  // The channel a source last played on, and what it played there.
  std::map<const void*, std::pair<int, Mix_Chunk*>> playing_;
};

}  // namespace stage::sdl
