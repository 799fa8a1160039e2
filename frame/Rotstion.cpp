#include "frame/Rotstion.h"

void Rotstion::describe(stage::ClassInfo<Rotstion>& c) {
  c.field("rotationvalue", &Rotstion::rotationvalue);
  c.field("time", &Rotstion::time);
}

void Rotstion::start() {
  // The z of the local angles is the turn about the object's own z axis.
  stage::Vec3 e = object()->local_euler();
  e.z -= rotationvalue;
  object()->set_local_euler(e);
  stage::tween::rotate_to(object(), {.z = rotationvalue,
                                     .time = time,
                                     .ease = stage::Ease::Linear,
                                     .loop = stage::Loop::PingPong});
}

STAGE_REGISTER(Rotstion)
