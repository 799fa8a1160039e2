/*
 * Supplies the consent start scene with its privacy address and its mask sequence.
 */
#include "frame/Splash_Script.h"

#include "frame/GameSettings.h"

STAGE_REGISTER(Splash_Script)

std::string Splash_Script::privacy_address() const {
  return current_game_settings().values.privacy_page_url;
}

stage::Routine Splash_Script::LoadScene() {
  co_await stage::wait(0.5f);
  stage::tween::move_to(stage::find("DepthMask"),
                        {.x = 7.34f, .time = 3.0f, .ease = stage::Ease::Linear});
  // Outlasts the 3 s slide by half a second.
  co_await stage::wait(3.5f);
  stage::world().scenes().load(1);
}
