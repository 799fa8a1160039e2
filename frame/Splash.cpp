#include "frame/Splash.h"

#include "engine/services/services.h"
#include "frame/GameSettings.h"
#include "frame/PrefKeys.h"

void Splash::describe(stage::ClassInfo<Splash>& c) {
  c.field("Consent", &Splash::Consent);
  c.method("GiveConsent", &Splash::GiveConsent);
  c.method("policy", &Splash::policy);
  c.method("LoadScene", &Splash::LoadScene);
}
STAGE_REGISTER(Splash)

// Decided before the first frame, so a player who agreed earlier never sees the pop-up.
void Splash::awake() {
  if (stage::world().prefs().get(pref_keys::kConsent) != 1) return;
  if (Consent) Consent->set_active(false);
  start_routine(LoadScene(), "LoadScene");
}

// Stored in the frame of the press, so a game closed during the animation skips the pop-up.
void Splash::GiveConsent() {
  start_routine(LoadScene(), "LoadScene");
  if (Consent) Consent->set_active(false);
  stage::world().prefs().set(pref_keys::kConsent, 1);
}

void Splash::policy() {
  stage::world().services().browser->open_url(current_game_settings().values.privacy_document_url);
}

stage::Routine Splash::LoadScene() {
  stage::tween::scale_to(stage::find("load"),
                         {.x = 1.0f, .time = 5.0f, .ease = stage::Ease::Linear});
  co_await stage::wait(1.0f);
  co_await stage::wait(4.0f);
  stage::world().scenes().load_async("MainMenu");
}
