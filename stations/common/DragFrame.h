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
  // Subscribers in the order they were added; add returns the token that removes one again.
  class Event {
   public:
    using Token = unsigned;
    Token add(Callback c) {
      handlers_.push_back({++last_, std::move(c)});
      return last_;
    }
    // False when no subscriber holds the token (never given, or removed already).
    bool remove(Token token) {
      for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
        if (it->token == token) {
          handlers_.erase(it);
          return true;
        }
      return false;
    }
    // A handler may add or remove subscribers: the raise runs the ones there when it began.
    void raise() const {
      auto now = handlers_;
      for (const auto& h : now) h.callback();
    }
    size_t size() const { return handlers_.size(); }

   private:
    struct Handler {
      Token token;
      Callback callback;
    };
    std::vector<Handler> handlers_;
    Token last_ = 0;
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
