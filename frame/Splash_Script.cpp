#include "frame/Splash_Script.h"

#include "engine/services/services.h"
#include "frame/GameSettings.h"
#include "frame/PrefKeys.h"

void Splash_Script::describe(stage::ClassInfo<Splash_Script>& c) {
  c.field("Consent", &Splash_Script::Consent);
  c.method("GiveConsent", &Splash_Script::GiveConsent);
  c.method("policy", &Splash_Script::policy);
  c.method("LoadScene", &Splash_Script::LoadScene);
}
STAGE_REGISTER(Splash_Script)

// Decided before the first frame, so a player who agreed earlier never sees the pop-up.
void Splash_Script::awake() {
  if (stage::world().prefs().get(pref_keys::kConsent) != 1) return;
  if (Consent) Consent->set_active(false);
  start_routine(LoadScene(), "LoadScene");
}

// Stored in the frame of the press, so a game closed during the animation skips the pop-up.
void Splash_Script::GiveConsent() {
  start_routine(LoadScene(), "LoadScene");
  if (Consent) Consent->set_active(false);
  stage::world().prefs().set(pref_keys::kConsent, 1);
}

void Splash_Script::policy() {
  stage::world().services().browser->open_url(current_game_settings().values.privacy_page_url);
}

stage::Routine Splash_Script::LoadScene() {
  co_await stage::wait(0.5f);
  stage::tween::move_to(stage::find("DepthMask"),
                        {.x = 7.34f, .time = 3.0f, .ease = stage::Ease::Linear});
  co_await stage::wait(3.5f);
  stage::world().scenes().load(1);
}
