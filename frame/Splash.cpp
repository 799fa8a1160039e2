/*
 * Supplies the consent start scene with its privacy address and its loading-bar sequence.
 */
#include "frame/Splash.h"

#include "frame/GameSettings.h"

STAGE_REGISTER(Splash)

std::string Splash::privacy_address() const {
  return current_game_settings().values.privacy_document_url;
}

stage::Routine Splash::LoadScene() {
  stage::tween::scale_to(stage::find("load"),
                         {.x = 1.0f, .time = 5.0f, .ease = stage::Ease::Linear});
  // Both waits together last the 5 s of the bar's tween.
  co_await stage::wait(1.0f);
  co_await stage::wait(4.0f);
  stage::world().scenes().load_async("MainMenu");
}
