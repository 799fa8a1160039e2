#include "engine/render/audio_source.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/audio.h"

namespace stage {

void AudioSource::describe(ClassInfo<AudioSource>& c) {
  c.field("clip", &AudioSource::clip);
  c.field("loop", &AudioSource::loop);
  c.field("play_on_start", &AudioSource::play_on_start);
  c.field("volume", &AudioSource::volume);
  c.method("play", &AudioSource::play);
  c.method("stop", &AudioSource::stop);
}

STAGE_REGISTER(AudioSource)

// A clip whose length is not known from its recipe (a file) counts as one second.
double clip_duration(ClipRef clip) {
  return clip && clip->seconds > 0 ? clip->seconds : 1;
}

void AudioSource::send(AudioEvent::Kind kind, ClipRef c, float v, bool looping) {
  AudioEvent e;
  e.kind = kind;
  e.source = object() ? object()->name() : std::string();
  e.clip = c ? c->name : std::string();
  e.clip_ref = c;
  e.source_id = this;
  e.volume = v;
  e.loop = looping;
  World::current().audio().emit(e);
}

void AudioSource::start() {
  if (play_on_start) play();
}

void AudioSource::on_disable() {
  // A source that goes away falls silent; that is no request of the game's, but the output
  // must hear of it.
  if (is_playing()) stop();
}

void AudioSource::play() {
  if (!clip) return;
  playing_ = true;
  looping_ = loop || clip->loop;
  clip_end_ = World::current().clock().realtime + clip_duration(clip);
  send(AudioEvent::Kind::Play, clip, volume, looping_);
}

void AudioSource::stop() {
  playing_ = false;
  one_shot_end_ = 0;
  send(AudioEvent::Kind::Stop, nullptr, volume, false);
}

void AudioSource::play_one_shot(ClipRef one_shot, float volume_scale) {
  if (!one_shot) return;
  double end = World::current().clock().realtime + clip_duration(one_shot);
  one_shot_end_ = std::max(one_shot_end_, end);
  send(AudioEvent::Kind::OneShot, one_shot, volume * volume_scale, false);
}

bool AudioSource::is_playing() const {
  World* w = World::current_or_null();
  if (!w) return false;
  double now = w->clock().realtime;
  bool main = playing_ && (looping_ || now + kTimeEpsilon < clip_end_);
  return main || now + kTimeEpsilon < one_shot_end_;
}

}  // namespace stage
