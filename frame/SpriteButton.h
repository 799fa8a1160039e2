#pragma once
// The game's one button. A press scales the object up (on the real-time clock), then sends
// `ActionDown` by name to `targetObject`; a press that ends while the pointer was over the
// button scales it back and sends `ActionUp` (with `itemNumber` when that is not 0), then takes
// no new press for `pressedWaitTime`. A press changes its look by scale alone; while the
// button is switched off, its pictures (its object's and its children's) are drawn greyed, so a
// child sees at once what takes no press.
#include <functional>
#include <string>
#include <vector>

#include "engine/stage.h"

class SpriteButton;

// Handlers of one button event, called in the order they were added.
class ButtonEvent {
 public:
  using Handler = std::function<void(SpriteButton&)>;
  void add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void raise(SpriteButton& sender) const;
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

class SpriteButton : public stage::Behaviour {
 public:
  using ButtonHandlerDelegate = ButtonEvent::Handler;

  static void describe(stage::ClassInfo<SpriteButton>& c);

  stage::ComponentRef<stage::Camera> viewCamera;  // filled at start when empty
  // Names of looks that the button never applies; kept for the scene data.
  std::string buttonDownSprite = "button_down";
  std::string buttonUpSprite = "button_up";
  std::string buttonPressedSprite = "button_up";
  int itemNumber = 0;  // the argument of ActionUp; 0 sends it without one
  stage::ClipRef buttonDownSound = nullptr;
  stage::ClipRef buttonUpSound = nullptr;
  stage::ClipRef buttonPressedSound = nullptr;
  stage::ObjectRef targetObject;
  std::string ActionDown;
  std::string ActionUp;

  ButtonEvent ButtonPressedEvent;   // a press completed
  ButtonEvent ButtonAutoFireEvent;  // each frame of a press with the pointer over the button
  ButtonEvent ButtonDownEvent;      // a press started, or the pointer came back on
  ButtonEvent ButtonUpEvent;        // the pointer left during a press, or a press completed

  float targetScale = 1.1f;  // exactly 1: no scaling at all
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;
  // False for a button switched off while it goes on showing what it is: a coin on its way to
  // the counter, a station just bought.
  bool greyWhenOff = true;

  // Whether a press (or the pause after one) is being handled.
  bool button_down() const { return buttonDown; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void start() override;
  void update() override;

 private:
  stage::Routine coHandleButtonPress(int fingerId);
  stage::Routine coScale(stage::Vec3 defaultScale, float startScale, float endScale);
  stage::Routine LocalWait(float seconds);
  void PlaySound(stage::ClipRef clip);
  // Greys the pictures of the object and its children, or gives them back their colours.
  void show_pressable(bool pressable);

  stage::Camera* find_camera() const;
  // A ray from the camera through the screen point against the button's own collider.
  bool hits_own(stage::Vec2 screen, float max_distance, float& distance) const;
  // The press test: the own collider is hit and nothing lies in front of it.
  bool accepts_press(stage::Vec2 screen) const;
  // Where the followed finger (-1: the primary pointer) is, while it is held.
  bool held_at(int fingerId, stage::Vec2& screen) const;

  bool buttonDown = false;
};
