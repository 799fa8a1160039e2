/*
 * Shows the two progress alerts through the world's alert service; without a dialog installed they
 * are dropped silently.
 */
#include "app/progress_alerts.h"

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/services/services.h"

namespace app {

namespace {

void show(stage::World& world, const ProgressAlert& alert) {
  if (auto& dialog = world.services().alert) dialog->show(alert.title, alert.message, "OK");
}

}  // namespace

void tell_player_about_progress(stage::World& world) {
  stage::Prefs& prefs = world.prefs();
  if (prefs.damaged_at_start()) show(world, kProgressNotRead);
  // The callback keeps a reference to the world, so it must not run after the world is gone.
  prefs.on_first_write_failure([&world] { show(world, kProgressNotSaved); });
}

}  // namespace app
