// SDL_mixer playback through SDL's dummy audio driver: clips made from the catalogue's
// recipes, sources mapped onto channels, and no device meaning silence with one warning.
#include "engine/backend/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/data/catalogues.h"
#include "engine/render/audio.h"
#include "engine/testing/harness.h"

namespace {

// Counts matching lines rather than matches: a line that holds the text twice still adds one, so
// the tests can ask for exactly one warning.
int lines_with(const stage::Log& log, const std::string& part) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// The source is only an address used to tell players apart, so the tests pass pointers to local
// ints that are never read.
stage::AudioEvent event(stage::AudioEvent::Kind kind, const void* source, const char* clip,
                        bool loop = false) {
  stage::AudioEvent e;
  e.kind = kind;
  e.source_id = source;
  e.clip = clip;
  e.loop = loop;
  return e;
}

TEST(SdlAudio, SourcesPlayStopAndLayerOnChannels) {
  // Set before open(), because SDL picks its audio driver from this variable when audio is
  // initialised. The dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  stage::testing::Harness h;
  {
    stage::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.open(h.world().catalogues())) << SDL_GetError();
    // Equality means that every recipe in the catalogue became a clip; one that failed would lower
    // the count, as the last test shows with one clip out of six.
    EXPECT_EQ(audio.clip_count(), static_cast<int>(h.world().catalogues().sounds().size()));
    int a = 0, b = 0;
    using K = stage::AudioEvent::Kind;
    audio.handle(event(K::Play, &a, "bg_music", true));
    audio.handle(event(K::Play, &b, "juice"));
    // Channel -1 asks SDL_mixer how many channels are playing in total, so this sees both a's
    // music and b's clip.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.handle(event(K::Play, &a, "bg_music", true));  // a restart, not a second copy
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.handle(event(K::OneShot, &a, "machine"));  // over what a plays
    EXPECT_EQ(Mix_Playing(-1), 3);
    // A stop is matched by its source, so the clip name is left empty. The count goes from 3 to 2:
    // b's clip and the one-shot remain.
    audio.handle(event(K::Stop, &a, ""));  // stops a's clip; the one-shot goes on
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.handle(event(K::Play, &a, "no_such_clip"));
    EXPECT_EQ(Mix_Playing(-1), 2);
  }
  // Read after the inner block has destroyed the audio object, so lines logged while it closes are
  // counted too.
  EXPECT_EQ(lines_with(h.log(), "no audio device"), 0);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, WhatIsAskedBeforeTheDeviceOpensPlaysOnceItHas) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  stage::testing::Harness h;
  {
    stage::sdl::SdlAudio audio;
    int a = 0, b = 0;
    using K = stage::AudioEvent::Kind;
    audio.handle(event(K::Play, &a, "bg_music", true));  // a scene's music, from its first frame
    audio.handle(event(K::Play, &b, "juice"));
    audio.handle(event(K::Stop, &b, ""));  // stopped again before the device opened
    ASSERT_TRUE(audio.open(h.world().catalogues())) << SDL_GetError();
    // Two plays and one stop were held back; only a's request is left when the device opens, hence
    // one busy channel.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the music plays; the stopped clip does not";
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, NoDeviceIsSilenceWithOneWarning) {
  // SDL finds no driver of this name, so opening fails the same way on every machine, with or
  // without a sound card.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  stage::testing::Harness h;
  {
    stage::sdl::SdlAudio audio;
    int a = 0;
    audio.handle(event(stage::AudioEvent::Kind::Play, &a, "pick"));  // waits for the device
    EXPECT_FALSE(audio.open(h.world().catalogues()));
    audio.handle(event(stage::AudioEvent::Kind::Play, &a, "pick"));  // nothing, no crash
    EXPECT_FALSE(audio.is_open());
  }
  // Two play requests and one failed open share a single line; a warning per request would make
  // this 2 or more.
  EXPECT_EQ(lines_with(h.log(), "no audio device"), 1);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, ClipsThatCannotBeMadeAreNamedAndStaySilent) {
  namespace fs = std::filesystem;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Not const, because mkdtemp overwrites the six X characters in place with the name it made.
  std::string pattern = (fs::temp_directory_path() / "yum-audio-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  std::string long_tune = "[";
  // Each note lasts 60 seconds, so 1000 of them make the 60000 seconds quoted in the expected
  // message. The comma is left out before the first note only.
  for (int i = 0; i < 1000; ++i) long_tune += std::string(i ? "," : "") + "\"C5:60\"";
  long_tune += "]";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the harness loads it.
  std::ofstream(dir + "/sounds.json") << R"({ "ok": { "tone": { "freq": 440, "duration": 0.1 } },
      "long": { "tune": { "notes": )" << long_tune
                                      << R"( } },
      "fifo": { "file": "fifo.wav" },
      "folder": { "file": "." },
      "missing": { "file": "none.wav" },
      "not_sound": { "file": "sounds.json" } })";
  ASSERT_EQ(::mkfifo((dir + "/fifo.wav").c_str(), 0600), 0);  // no writer: must not be waited on
  stage::testing::HarnessOptions o;
  o.assets_dir = dir;
  {
    stage::testing::Harness h(o);
    stage::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.open(h.world().catalogues())) << SDL_GetError();
    // Only "ok" becomes a clip. The other five entries fail, yet open() still succeeds, so one bad
    // sound does not cost the game its audio.
    EXPECT_EQ(audio.clip_count(), 1);
    const std::string at = dir + "/sounds.json: sound '";
    for (const std::string& e :
         {at + "long', field 'tune.notes': the notes last 60000 seconds, longer than 60 seconds",
          at + "fifo', field 'file': 'fifo.wav' is not a regular file (looked at " + dir +
              "/fifo.wav)",
          at + "folder', field 'file': '.' is a folder, not a file (looked at " + dir + "/.)",
          at + "missing', field 'file': 'none.wav' does not exist (looked at " + dir + "/none.wav)",
          // There, but not a sound: found as the device opens (and by --check-scenes).
          at + "not_sound', field 'file': 'sounds.json' is not a sound the game can play: "})
      EXPECT_EQ(lines_with(h.log(), e), 1) << e;
  }
  fs::remove_all(dir);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
