#pragma once
// Swings its object about z between -rotationvalue and +rotationvalue, one swing per `time`.
#include "engine/stage.h"

class Rotstion : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Rotstion>& c);

  float rotationvalue = 0;
  float time = 0.5f;

 private:
  void start() override;
};
