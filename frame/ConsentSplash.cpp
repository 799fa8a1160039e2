#include "frame/ConsentSplash.h"

#include "engine/services/services.h"
#include "frame/PrefKeys.h"

// Decided before the first frame, so a player who agreed earlier never sees the pop-up.
void ConsentSplash::awake() {
  if (stage::world().prefs().get(pref_keys::kConsent) != 1) return;
  if (Consent) Consent->set_active(false);
  start_routine(LoadScene(), "LoadScene");
}

// Stored in the frame of the press, so a game closed during the animation skips the pop-up.
void ConsentSplash::GiveConsent() {
  start_routine(LoadScene(), "LoadScene");
  if (Consent) Consent->set_active(false);
  stage::world().prefs().set(pref_keys::kConsent, 1);
}

void ConsentSplash::policy() {
  stage::world().services().browser->open_url(privacy_address());
}
