#include "app/sound_check.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/backend/sdl/clip_file.h"
#include "engine/data/catalogues.h"
#include "engine/data/quoted_text.h"

namespace app {

namespace {

// The mixer open on the dummy driver, whatever SDL_AUDIODRIVER says, for as long as it lives:
// decoding needs an open mixer, and a check on a machine without sound must still decode.
class SilentMixer {
 public:
  SilentMixer() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    started_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      error_ = Mix_GetError();
      return;
    }
    open_ = true;
  }
  ~SilentMixer() {
    if (open_) Mix_CloseAudio();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  SilentMixer(const SilentMixer&) = delete;
  SilentMixer& operator=(const SilentMixer&) = delete;
  bool open() const { return open_; }
  const std::string& error() const { return error_; }

 private:
  bool started_ = false;
  bool open_ = false;
  std::string error_;
};

}  // namespace

std::vector<std::string> check_sound_files(const stage::Catalogues& catalogues) {
  std::vector<std::string> errors;
  const std::string dir = catalogues.assets_dir();
  const std::string sound_file = dir + "/sounds.json";
  std::vector<std::pair<std::string, std::string>> files;  // clip, file
  for (const auto& [name, clip] : catalogues.sounds()) {
    // A clip refused already has its message; a recipe is made by the catalogue's own check.
    auto it = clip.recipe.is_object() ? clip.recipe.find("file") : clip.recipe.end();
    if (it != clip.recipe.end() && it->is_string())
      files.emplace_back(name, it->get<std::string>());
  }
  if (files.empty()) return errors;
  SilentMixer mixer;
  if (!mixer.open()) {
    errors.push_back(sound_file + ": its sound files cannot be tried: " + mixer.error());
    return errors;
  }
  for (const auto& [name, file] : files) {
    std::string why;
    Mix_Chunk* chunk = stage::sdl::load_clip_file(dir, file, why);
    if (chunk == nullptr)
      errors.push_back(sound_file + ": sound " + stage::quote(name) + ", field 'file': " + why);
    else
      Mix_FreeChunk(chunk);
  }
  return errors;
}

}  // namespace app
