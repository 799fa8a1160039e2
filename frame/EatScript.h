#pragma once
// Reports a tap on its object: hides the system cursor, hands the tapped world point to its own
// FinalScene and raises ActionDownEvent.
#include <functional>
#include <memory>
#include <vector>

#include "engine/stage.h"
#include "frame/FinalScene.h"

class EatScript : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<EatScript>&) {}

  using Handler = std::function<void()>;
  std::vector<Handler> ActionDownEvent;
  std::vector<Handler> ActionMoveEvent;  // never raised
  std::vector<Handler> ActionUpEvent;    // never raised

  void on_pick() override;

 private:
  stage::Vec3 screenPoint{};  // only its z (0) is used: the depth of the pointer's world point
  stage::Vec3 offset{};
  // Belongs to no object; it serves only for AddMask.
  std::unique_ptr<FinalScene> fsScript = std::make_unique<FinalScene>();
};
