/*
 * Brings the menu in step by step and serves its buttons. awake requests the banner and a rewarded
 * video; start then runs a coroutine that shows the banner, moves the title in after 0.3 s and the
 * play button after 0.8 s, and writes the coin balance back. Play and rate wait 0.3 s before they
 * act, and the buttons that open an address read it from the settings at the press.
 */
#include "frame/MainMenu.h"

#include "engine/services/services.h"
#include "frame/GameSettings.h"
#include "frame/Mediation.h"
#include "frame/PrefKeys.h"

void MainMenu::describe(stage::ClassInfo<MainMenu>& c) {
  c.method("play_btn", &MainMenu::play_btn);
  c.method("rate_btn", &MainMenu::rate_btn);
  c.method("more_btn", &MainMenu::more_btn);
  c.method("privacy_btn", &MainMenu::privacy_btn);
}
STAGE_REGISTER(MainMenu)

namespace {

void open(const std::string& url) {
  stage::world().services().browser->open_url(url);
}

}  // namespace

// The ads object comes from the start scene; a menu started on its own goes without adverts.
void MainMenu::awake() {
  if (Mediation* ads = Mediation::instance_or_warn("MainMenu")) {
    ads->RequestBanner();
    ads->RequestRewarded();
  }
}

void MainMenu::start() {
  start_routine(start_sequence(), "start_sequence");
}

stage::Routine MainMenu::start_sequence() {
  if (Mediation* ads = Mediation::instance_or_warn("MainMenu")) ads->ShowBanner();
  co_await stage::wait(0.3f);
  stage::tween::move_to(stage::find("Title"),
                        {.x = 2.19f, .y = 1.35f, .time = 1.0f, .ease = stage::Ease::OutBounce});
  co_await stage::wait(0.5f);
  // Begins 0.5 s into the title's 1 s tween, so the two movements overlap.
  stage::tween::local_jump(stage::find("Play_Button"), {0.34f, -1.28f, 0.0f}, 2.0f, 1, 0.3f)
      .ease(stage::Ease::Linear);
  // Writing the balance back creates the key on a first run.
  stage::Prefs& prefs = stage::world().prefs();
  prefs.set(pref_keys::kCoins, prefs.get(pref_keys::kCoins));
}

stage::Routine MainMenu::play_btn() {
  co_await stage::wait(0.3f);
  stage::SceneManager& scenes = stage::world().scenes();
  // Relies on the build order: the scene to open must directly follow the menu's own.
  scenes.load(scenes.current_index() + 1);
}

stage::Routine MainMenu::rate_btn() {
  co_await stage::wait(0.3f);
  open(current_game_settings().values.game_store_url);
}

void MainMenu::more_btn() {
  open(current_game_settings().values.maker_store_url);
}

void MainMenu::privacy_btn() {
  open(current_game_settings().values.privacy_page_url);
}
