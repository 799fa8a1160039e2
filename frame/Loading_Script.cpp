/*
 * Runs the loading scene as one timed coroutine: it requests an interstitial, starts sliding
 * "DepthMask" at 0.5 s, and at 4 s shows the advert and loads the next scene. GameManager's
 * selection picks the station through scenes_of, and the station's stored first-visit key decides
 * between tutorial and level. station_available answers from the same table.
 */
#include "frame/Loading_Script.h"

#include "frame/GameManager.h"
#include "frame/Mediation.h"
#include "frame/PrefKeys.h"
#include "frame/SceneIndex.h"

void Loading_Script::describe(stage::ClassInfo<Loading_Script>&) {}
STAGE_REGISTER(Loading_Script)

namespace {
constexpr Loading_Script::StationScenes station(const char* key, int level) {
  // The tutorial index is derived from the level's, so the two cannot be paired wrongly in the
  // table.
  return {key, scene_index::tutorial_of(level), level};
}
}  // namespace

const Loading_Script::StationScenes* Loading_Script::scenes_of(int selection) {
  static const StationScenes kStations[] = {
      station(pref_keys::kPizzaVisited, scene_index::kPizzaLevel),
      station(pref_keys::kBurgerVisited, scene_index::kBurgerLevel),
      station(pref_keys::kIceVisited, scene_index::kIceLevel),
      station(pref_keys::kBeachVisited, scene_index::kBeachLevel),
      station(pref_keys::kDesertVisited, scene_index::kDesertLevel),
  };
  // Selection 0, the value before the first choice, gives nullptr too. Selection 2 reads
  // kStations[1], the burger row, so the rows must stay in selection order.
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
  // The slide takes 3 s of this wait, which leaves half a second before the advert.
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
