/*
 * Plays named clips through SDL_mixer in answer to audio events. open() starts the device and
 * builds the clips, from files or synthesised recipes, in the format the device really has, then
 * replays the events that handle() queued before. playing_ remembers the channel and chunk of each
 * source's Play sound so that a later event can stop it. If no device opens, gave_up_ makes
 * handle() drop events.
 */
#include "engine/backend/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/sdl/clip_file.h"
#include "engine/core/log.h"
#include "engine/data/catalogues.h"
#include "engine/data/quoted_text.h"
#include "engine/services/audio_synth.h"

#if defined(__linux__) || defined(__FreeBSD__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace stage::sdl {
namespace {

// At most this many sounds play at once; handle() drops further ones.
constexpr int kMixChannels = 32;

// The sound libraries under SDL (ALSA above all) print their own complaints straight to
// stderr, and SDL has no switch for them; while the device opens, stderr goes nowhere. What
// matters reaches the log through SDL's error text.
class QuietStderr {
 public:
#if defined(__linux__) || defined(__FreeBSD__)
  QuietStderr() {
    // Text already buffered belongs to the real stderr, so it is flushed before the switch.
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    // Redirected only if the old descriptor was saved, since otherwise it could not be put back.
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
#endif
};

}  // namespace

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and chunks are freed while the mixer is still
  // open.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  if (started_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open(const Catalogues& catalogues) {
  std::string failure;
  {
    QuietStderr quiet;
    // Audio may already be running for someone else; started_audio_ records whether this object
    // has to shut it down.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        failure = SDL_GetError();
      else
        started_audio_ = true;
    }
    if (failure.empty() && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      failure = Mix_GetError();
      if (started_audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      started_audio_ = false;
    }
  }
  if (!failure.empty()) {
    log_warning("no audio device, the game is silent: " + failure);
    gave_up_ = true;
    waiting_.clear();
    return false;
  }
  open_ = true;
  // The rate, format and channel count are read back because make_clip() converts to them.
  Mix_QuerySpec(&rate_, &format_, &channels_);
  Mix_AllocateChannels(kMixChannels);
  for (const auto& [name, clip] : catalogues.sounds())
    make_clip(name, clip.recipe, catalogues.assets_dir());
  std::vector<AudioEvent> waiting;
  waiting.swap(waiting_);
  for (const AudioEvent& e : waiting) handle(e);
  return true;
}

bool SdlAudio::make_clip(const std::string& name, const nlohmann::json& recipe,
                         const std::string& dir) {
  if (recipe.is_null()) return false;  // a broken entry, reported when the catalogue was read
  const std::string entry = dir + "/sounds.json: sound " + quote(name);
  const std::string where = entry + ": ";
  if (recipe.is_object() && recipe.contains("file") && recipe["file"].is_string()) {
    std::string why;
    Mix_Chunk* chunk = load_clip_file(dir, recipe["file"].get<std::string>(), why);
    if (chunk == nullptr) {
      log_error(entry + ", field 'file': " + why);
      return false;
    }
    clips_[name].chunk = chunk;
    return true;
  }
  std::string error;
  std::vector<int16_t> mono = synthesise(recipe, rate_, error);
  if (!error.empty() || mono.empty()) {
    log_error(where + (error.empty() ? "no samples" : error));
    return false;
  }
  // The recipe's mono 16-bit PCM, converted to whatever the device opened with.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate_, format_, static_cast<Uint8>(channels_),
                        rate_) < 0) {
    log_error(where + SDL_GetError());
    return false;
  }
  Clip& clip = clips_[name];
  // SDL converts in place, so the buffer needs room for the largest stage: 1000 mono samples are
  // 2000 bytes, and a len_mult of 2 makes that 4000. The tail is trimmed once the real length is
  // known.
  cvt.len = static_cast<int>(mono.size() * sizeof(int16_t));
  clip.pcm.resize(static_cast<size_t>(cvt.len) * std::max(cvt.len_mult, 1));
  std::copy_n(reinterpret_cast<const Uint8*>(mono.data()), cvt.len, clip.pcm.begin());
  cvt.buf = clip.pcm.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    log_error(where + SDL_GetError());
    clips_.erase(name);
    return false;
  }
  clip.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk points into clip.pcm without copying it, so the vector must stay unchanged as long
  // as the chunk is in use.
  clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
  return clip.chunk != nullptr;
}

void SdlAudio::stop_source(const void* source) {
  auto it = playing_.find(source);
  if (it == playing_.end()) return;
  // The channel may have finished and gone to another sound since.
  if (Mix_Playing(it->second.first) && Mix_GetChunk(it->second.first) == it->second.second)
    Mix_HaltChannel(it->second.first);
  playing_.erase(it);
}

void SdlAudio::handle(const AudioEvent& event) {
  if (!open_) {
    // Before the device opens, what is asked for waits for it (a scene's first sounds).
    constexpr size_t kWaiting = 64;
    if (!gave_up_ && waiting_.size() < kWaiting) waiting_.push_back(event);
    return;
  }
  if (event.kind == AudioEvent::Kind::Stop) {
    stop_source(event.source_id);
    return;
  }
  auto clip = clips_.find(event.clip);
  if (clip == clips_.end() || clip->second.chunk == nullptr) return;
  // A Play replaces what its source was playing. Other sounds overlap freely and are not recorded,
  // so a Stop does not reach them.
  if (event.kind == AudioEvent::Kind::Play) stop_source(event.source_id);
  const int channel = Mix_PlayChannel(-1, clip->second.chunk, event.loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this sound is dropped
  // Set after starting, when the channel is known; it would otherwise keep its last sound's
  // volume. 0.5 gives 64 of 128.
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(event.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (event.kind == AudioEvent::Kind::Play)
    playing_[event.source_id] = {channel, clip->second.chunk};
}

}  // namespace stage::sdl
