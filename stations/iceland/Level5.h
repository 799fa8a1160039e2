#pragma once
// The ice-land station's level class: the order cycle with the ice-land's numbers, plus its two
// drink lines (cup, coffee jar, water glass or milk, coffee machine and lever).
#include <vector>

#include "engine/stage.h"
#include "stations/common/StationLevel.h"
#include "stations/iceland/IceValues.h"

class Level5 : public StationLevel {
 public:
  static void describe(stage::ClassInfo<Level5>& c);
  Level5();

  int order = 0;                     // the last index drawn into order_array
  stage::ObjectRef water_glass_ind;  // the water glass's drop-zone indicator
  std::vector<stage::SpriteRef> order_array;
  float t = 0;  // patience of the current order

  // A jar, the water glass or the milk was dropped on its indicator: pour pose, then its pour.
  void coffee_jar_drag();
  void glass_drag();
  void coffee_jar1_drag();
  void milk_drag();

 private:
  void start() override;
  void update() override;
  float& patience() override { return t; }
  void draw_order() override;

  // The lines' named methods; each is one call of the shared steps with its line's row.
  void cups1_btn();
  void cups2_btn();
  stage::Routine coffee_wait1();
  stage::Routine coffee_wait2();
  stage::Routine glass_wait();
  stage::Routine milk_wait();
  void machine1_btn();
  void machine2_btn();
  stage::Routine machine1_lever_btn();
  stage::Routine machine2_lever_btn();

  void cup_button(const iceland::DrinkLine& line);
  stage::Routine pour_jar(const iceland::DrinkLine& line);
  stage::Routine pour_second(const iceland::DrinkLine& line);
  void machine_button(const iceland::DrinkLine& line);
  stage::Routine lever(const iceland::DrinkLine& line);
  // Pulse and drag for the next thing of a line; an item that is draggable already (a drink
  // still waiting from the run before) keeps its one pulse and one drag component.
  void offer(const char* name);
  void offer_button(const char* name);
};
