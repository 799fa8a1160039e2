#include "frame/Loading_Script.h"

#include "frame/GameManager.h"
#include "frame/Mediation.h"
#include "frame/PrefKeys.h"

void Loading_Script::describe(stage::ClassInfo<Loading_Script>&) {}
STAGE_REGISTER(Loading_Script)

const Loading_Script::StationScenes* Loading_Script::scenes_of(int selection) {
  static const StationScenes kStations[] = {
      {pref_keys::kPizzaVisited, 12, 7},  {pref_keys::kBurgerVisited, 9, 4},
      {pref_keys::kIceVisited, 13, 8},    {pref_keys::kBeachVisited, 10, 5},
      {pref_keys::kDesertVisited, 11, 6},
  };
  if (selection < 1 || selection > 5) return nullptr;
  return &kStations[selection - 1];
}

bool Loading_Script::station_available(int selection) {
  const StationScenes* s = scenes_of(selection);
  const stage::SceneManager& scenes = stage::world().scenes();
  return s && scenes.entry(s->tutorial) && scenes.entry(s->level);
}

void Loading_Script::start() {
  start_routine(sequence(), "sequence");
}

stage::Routine Loading_Script::sequence() {
  Mediation::request_interstitial_if_present("Loading_Script");
  co_await stage::wait(0.5f);
  stage::tween::move_to(stage::find("DepthMask"),
                        {.x = 7.34f, .time = 3.0f, .ease = stage::Ease::Linear});
  co_await stage::wait(3.5f);

  // The advert and the next scene are asked for in one step; the load does not wait for it.
  Mediation::show_interstitial_if_present("Loading_Script");
  const StationScenes* station = scenes_of(GameManager::Instance().selection);
  if (!station) co_return;
  stage::Prefs& prefs = stage::world().prefs();
  int visited = prefs.get(station->first_visit_key);
  if (visited == 0) {
    // The new scene replaces this one only after this step, so the key is always stored.
    stage::world().scenes().load(station->tutorial);
    prefs.set(station->first_visit_key, 1);
  } else if (visited == 1) {
    stage::world().scenes().load(station->level);
  }
}
