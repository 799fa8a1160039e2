#pragma once
// What every station's drag component shares: pick with grab offset and start position, the
// drag step with the station's drop tests, the snap back on release, and the sounds.
// A drop that removes the component ends the hold: the release then reaches nothing.
#include <functional>
#include <vector>

#include "engine/stage.h"

class DragFrame : public stage::Behaviour {
 public:
  using Callback = std::function<void()>;
  struct Event {
    std::vector<Callback> handlers;
    void add(Callback c) { handlers.push_back(std::move(c)); }
    void raise() const {
      for (const auto& h : handlers) h();
    }
  };

  stage::Vec3 screenPoint{};  // its z (0) is the depth of every pointer conversion
  stage::Vec3 offset{};
  stage::Vec3 pos{};
  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;

 protected:
  void start() override;
  void on_pick() override;
  void on_drag() override;
  void on_release() override;

  // The station's rules, deciding the held item's identity by names at every call.
  virtual void ready_item() = 0;                      // at pick, after the pick sound
  virtual void drop_tests(const stage::Vec3& p) = 0;  // every drag step, at the new position
  virtual void rest_item() = 0;                       // at release, after the snap back

  // The pointer's world point at the depth of screenPoint.
  stage::Vec3 pointer_point() const;
};
