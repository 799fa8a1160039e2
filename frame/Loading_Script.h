#pragma once
// The loading scene: a 4 s animation with an interstitial, then the chosen station's tutorial
// scene on its first visit and its level scene afterwards.
#include "engine/stage.h"

class Loading_Script : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Loading_Script>& c);

  struct StationScenes {
    const char* first_visit_key;
    int tutorial;  // build indices
    int level;
  };
  // By GameManager's selection number, 1 to 5; nullptr outside.
  static const StationScenes* scenes_of(int selection);
  // Whether both of the station's scenes are in the build list, so that it can be entered.
  static bool station_available(int selection);

 private:
  void start() override;
  stage::Routine sequence();
};
