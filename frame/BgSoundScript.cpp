#include "frame/BgSoundScript.h"

stage::ComponentRef<BgSoundScript> BgSoundScript::kept_;

void BgSoundScript::awake() {
  if (kept_ && kept_.get() != this) {
    // Destroyed before its own audio source could start, so the music is never doubled.
    stage::destroy(object());
    return;
  }
  kept_ = this;
}

void BgSoundScript::start() {
  stage::keep_across_loads(object());
  stage::Object* music = stage::find("Bg_Sound1");
  stage::AudioSource* source = music ? music->get<stage::AudioSource>() : nullptr;
  if (!source) {
    stage::log_warning("BgSoundScript: no object \"Bg_Sound1\" with an audio source");
    return;
  }
  if (!source->is_playing()) source->play();
}

STAGE_REGISTER(BgSoundScript)
