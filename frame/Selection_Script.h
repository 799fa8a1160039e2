#pragma once
// The station selection: five station buttons fly in; a locked station is bought with coins
// and stays open; choosing a station records it and opens the loading scene.
#include "engine/stage.h"

class Selection_Script : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Selection_Script>& c);

  struct Station {
    const char* name;    // for log lines
    const char* button;  // its lock is child 0
    const char* unlock_key;
    int price;
    const char* price_tag;
    const char* picture;     // turns white when bought
    bool picture_has_child;  // the pizza picture's child 0 turns white with it
    int selection;           // GameManager's number of the station
  };

 private:
  void start() override;
  stage::Routine start_sequence();
  stage::Routine pizza_btn();
  stage::Routine ice_land_btn();
  stage::Routine beach_btn();
  stage::Routine desert_btn();
  stage::Routine burger_btn();
  stage::Routine buy_or_enter(const Station& station);
  void buy(const Station& station, int coins);
  stage::Routine show_pop_up(const char* name);

  int points = 0;  // the balance after the last purchase in this scene
};
