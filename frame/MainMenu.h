#pragma once
// The main menu: asks for the banner and a rewarded video, brings in the title and the play
// button, stores the balance, and offers play, rate, more games and privacy.
#include "engine/stage.h"

class MainMenu : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<MainMenu>& c);

 private:
  void awake() override;
  void start() override;
  stage::Routine start_sequence();
  stage::Routine play_btn();
  stage::Routine rate_btn();
  void more_btn();
  void privacy_btn();
};
