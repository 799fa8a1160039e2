#include "frame/SpriteButton.h"

#include <algorithm>

#include "frame/PulseContract.h"

namespace {

// A press ray must reach the button; only colliders nearer than its hit by this much block it.
constexpr float kPressRayLength = 100000000.0f;
constexpr float kFrontMargin = 0.01f;
constexpr float kColliderDepth = 0.2f;

double now() {
  return stage::world().clock().realtime;
}

}  // namespace

void ButtonEvent::raise(SpriteButton& sender) const {
  // A handler may add handlers; they hear the next raise, not this one.
  std::vector<Handler> current = handlers_;
  for (const Handler& h : current)
    if (h) h(sender);
}

void SpriteButton::describe(stage::ClassInfo<SpriteButton>& c) {
  c.field("viewCamera", &SpriteButton::viewCamera);
  c.field("buttonDownSprite", &SpriteButton::buttonDownSprite);
  c.field("buttonUpSprite", &SpriteButton::buttonUpSprite);
  c.field("buttonPressedSprite", &SpriteButton::buttonPressedSprite);
  c.field("itemNumber", &SpriteButton::itemNumber);
  c.field("buttonDownSound", &SpriteButton::buttonDownSound);
  c.field("buttonUpSound", &SpriteButton::buttonUpSound);
  c.field("buttonPressedSound", &SpriteButton::buttonPressedSound);
  c.field("targetObject", &SpriteButton::targetObject);
  c.field("ActionDown", &SpriteButton::ActionDown);
  c.field("ActionUp", &SpriteButton::ActionUp);
  c.field("targetScale", &SpriteButton::targetScale);
  c.field("scaleTime", &SpriteButton::scaleTime);
  c.field("pressedWaitTime", &SpriteButton::pressedWaitTime);
  c.field("greyWhenOff", &SpriteButton::greyWhenOff);
}

STAGE_REGISTER(SpriteButton)

void SpriteButton::awake() {
  // A button the scene switches off starts greyed; one switched on hears on_enable next.
  if (!enabled()) show_pressable(false);
}

void SpriteButton::on_enable() {
  // A press routine cut off by a deactivation, or one still running, must not lock the button.
  buttonDown = false;
  show_pressable(true);
}

void SpriteButton::on_disable() {
  // Also heard when the object is deactivated: greyed while hidden, it shows its colours again
  // on coming back only if it comes back switched on, which is what on_enable says.
  show_pressable(false);
}

void SpriteButton::show_pressable(bool pressable) {
  const bool greyed = greyWhenOff && !pressable;
  std::vector<stage::Object*> parts{object()};
  while (!parts.empty()) {
    stage::Object* o = parts.back();
    parts.pop_back();
    for (stage::SpriteRenderer* r : o->get_all<stage::SpriteRenderer>()) r->greyed = greyed;
    for (int i = 0; i < o->child_count(); ++i) parts.push_back(o->child(i));
  }
}

stage::Camera* SpriteButton::find_camera() const {
  for (stage::Object* o = object(); o; o = o->parent())
    if (auto* cam = o->get<stage::Camera>()) return cam;
  return stage::Camera::main();
}

void SpriteButton::start() {
  if (!viewCamera) viewCamera = find_camera();
  if (!object()->get<stage::BoxCollider>()) {
    auto* box = object()->add<stage::BoxCollider>();  // takes the sprite's width and height
    box->size.z = kColliderDepth;
  }
  bool any_sound = buttonDownSound || buttonUpSound || buttonPressedSound;
  if (any_sound && !object()->get<stage::AudioSource>())
    object()->add<stage::AudioSource>()->play_on_start = false;
}

bool SpriteButton::hits_own(stage::Vec2 screen, float max_distance, float& distance) const {
  stage::Camera* cam = viewCamera.get();
  auto* box = object()->get<stage::BoxCollider>();
  if (!cam || !box) return false;
  stage::RaycastHit hit;
  if (!box->raycast(cam->screen_ray(screen), max_distance, hit)) return false;
  distance = hit.distance;
  return true;
}

bool SpriteButton::accepts_press(stage::Vec2 screen) const {
  float distance = 0;
  if (!hits_own(screen, kPressRayLength, distance)) return false;
  stage::Ray ray = viewCamera->screen_ray(screen);
  return !stage::physics::raycast(ray, distance - kFrontMargin);
}

void SpriteButton::update() {
  if (buttonDown) return;
  stage::Input& in = stage::world().input();
  if (in.multi_touch) {
    for (const stage::Touch& t : in.touches) {
      if (t.phase != stage::TouchPhase::Began || !accepts_press(t.position)) continue;
      start_routine(coHandleButtonPress(t.finger_id), "coHandleButtonPress");
      return;
    }
  }
  if (in.pointer_went_down && accepts_press(in.pointer_position))
    start_routine(coHandleButtonPress(-1), "coHandleButtonPress");
}

bool SpriteButton::held_at(int fingerId, stage::Vec2& screen) const {
  const stage::Input& in = stage::world().input();
  if (fingerId < 0) {
    screen = in.pointer_position;
    return in.pointer_held;
  }
  const stage::Touch* t = in.touch(fingerId);
  if (!t || t->phase == stage::TouchPhase::Ended || t->phase == stage::TouchPhase::Cancelled)
    return false;
  screen = t->position;
  return true;
}

stage::Routine SpriteButton::coHandleButtonPress(int fingerId) {
  buttonDown = true;
  bool over = true;
  // A pulsing button swells under the finger from its rest size, and comes back to it, not to
  // the size the pulse had at the press.
  const stage::Vec3 defaultScale = pulse::rest_scale(*object());
  const bool scales = targetScale != 1.0f;

  if (scales) co_await coScale(defaultScale, 1.0f, targetScale);
  PlaySound(buttonDownSound);
  if (targetObject && !ActionDown.empty()) stage::send(targetObject, ActionDown);
  ButtonDownEvent.raise(*this);

  // Follow the pointer until it lets go; where it lets go is not tested.
  stage::Vec2 screen;
  while (held_at(fingerId, screen)) {
    float distance = 0;
    bool hit = hits_own(screen, stage::kNoLimit, distance);
    if (hit && over) {
      ButtonAutoFireEvent.raise(*this);
    } else if (!hit && over) {
      if (scales) co_await coScale(defaultScale, targetScale, 1.0f);
      PlaySound(buttonUpSound);
      ButtonUpEvent.raise(*this);
      over = false;
    } else if (hit) {
      if (scales) co_await coScale(defaultScale, 1.0f, targetScale);
      PlaySound(buttonDownSound);
      ButtonDownEvent.raise(*this);
      ButtonAutoFireEvent.raise(*this);
      over = true;
    }
    co_await stage::next_frame();
  }

  if (!over) {
    buttonDown = false;
    co_return;
  }
  if (scales) co_await coScale(defaultScale, targetScale, 1.0f);
  PlaySound(buttonPressedSound);
  if (targetObject && !ActionUp.empty()) {
    if (itemNumber != 0)
      stage::send(targetObject, ActionUp, itemNumber);
    else
      stage::send(targetObject, ActionUp);
  }
  ButtonUpEvent.raise(*this);
  ButtonPressedEvent.raise(*this);
  // A receiver that hid the button ends its routines at the next wait: skip the pause, or the
  // button would stay locked until it is switched on again.
  if (object()->active_in_hierarchy()) co_await LocalWait(pressedWaitTime);
  buttonDown = false;
}

stage::Routine SpriteButton::coScale(stage::Vec3 defaultScale, float startScale, float endScale) {
  const double t0 = now();
  for (;;) {
    double elapsed = now() - t0;
    if (elapsed + stage::kTimeEpsilon >= scaleTime) break;
    float f = std::clamp(static_cast<float>(elapsed / scaleTime), 0.0f, 1.0f);
    object()->set_local_scale(defaultScale * (startScale + (endScale - startScale) * f));
    co_await stage::next_frame();
  }
  object()->set_local_scale(defaultScale * endScale);
}

stage::Routine SpriteButton::LocalWait(float seconds) {
  const double t0 = now();
  while (now() - t0 + stage::kTimeEpsilon < seconds) co_await stage::next_frame();
}

void SpriteButton::PlaySound(stage::ClipRef clip) {
  auto* source = object()->get<stage::AudioSource>();
  if (source && clip) source->play_one_shot(clip);
}
