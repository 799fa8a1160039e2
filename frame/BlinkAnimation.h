#pragma once
// Plays sprite frames on its object, one every `time` seconds, once or over and over; and, on
// request, fourteen frames backwards on another object.
#include <string>
#include <vector>

#include "engine/stage.h"

class BlinkAnimation : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<BlinkAnimation>& c);

  std::vector<stage::SpriteRef> animArray;
  float time = 0.5f;
  bool loop = false;

  // Plays frames 13 down to 0 on the object named `name`. Messages carry an int at most, so
  // this one is called from code: object->get<BlinkAnimation>()->repeatAnimation("Name").
  void repeatAnimation(const std::string& name);

  static constexpr int kRepeatFrames = 14;

 private:
  void start() override;
  stage::Routine waitforAnim();
  stage::Routine repeat_frames(std::string name);
};
