/*
 * Builds the words of a step table as closures that hold their target and numbers and look the
 * target up again each time they run. Many words are thin calls to a few builders: on_part changes
 * one component, on_object changes the object itself, and tween_to starts a tween. The hand words
 * get their object from the level that plays the table, so the same word serves whichever hand a
 * station names. A lookup that fails ends in a warning and the change is skipped.
 */
#include "stations/common/TutorialWords.h"

#include <utility>

#include "frame/SpriteButton.h"

using stage::Object;
namespace tween = stage::tween;

namespace tutorial {

// The name is copied for warnings only; find goes by the reference. It stays empty if the
// reference is empty at this moment.
Target::Target(const stage::ObjectRef& ref) : ref_(ref), by_ref_(true) {
  if (Object* o = ref.get()) name_ = o->name();
}

// Finds the root by reference or by name, then goes down one child index at a time, stopping at
// the first null so that a missing link is not followed. For child(child("Character1", 1), 0) the
// path is {1, 0}: Character1, its child 1, then that object's child 0. One warning covers the
// whole path.
Object* Target::find() const {
  Object* o = nullptr;
  if (by_ref_) {
    o = ref_.get();
  } else {
    o = stage::find(name_);
  }
  for (int index : path_) {
    if (!o) break;
    o = o->child(index);
  }
  if (!o) stage::log_warning("tutorial: no object " + label());
  return o;
}

std::string Target::label() const {
  std::string s = !by_ref_        ? "'" + name_ + "'"
                  : name_.empty() ? std::string("an empty reference")
                                  : "held '" + name_ + "'";
  for (int index : path_) s += " > " + std::to_string(index);
  return s;
}

// The parent comes in by value, so the caller's target keeps its own path and only the returned
// copy grows.
Target child(Target parent, int index) {
  parent.path_.push_back(index);
  return parent;
}

namespace {

// The component of this kind of the target found as o; null, after a warning, when missing.
template <class T>
T* part_of(Object* o, const Target& t, const char* kind) {
  // A null object was already reported by find, so a second warning is left out.
  if (!o) return nullptr;
  T* c = o->get<T>();
  if (!c) stage::log_warning("tutorial: " + t.label() + " has no " + kind);
  return c;
}

template <class T>
T* part(const Target& t, const char* kind) {
  return part_of<T>(t.find(), t, kind);
}

// A word that acts on one component of its target.
template <class T, class F>
TutorialAction on_part(Target t, const char* kind, F change) {
  // The closure owns its target but keeps kind as a bare pointer, so callers must pass text that
  // outlives the table, as the string literals here do.
  return [t = std::move(t), kind, change](TutorialLevel&) {
    if (T* c = part<T>(t, kind)) change(*c);
  };
}

// A word that acts on its target object.
template <class F>
TutorialAction on_object(Target t, F change) {
  return [t = std::move(t), change](TutorialLevel&) {
    if (Object* o = t.find()) change(*o);
  };
}

TutorialAction renderer(Target t, bool on) {
  return on_part<stage::SpriteRenderer>(std::move(t), "SpriteRenderer",
                                        [on](stage::SpriteRenderer& r) { r.set_enabled(on); });
}

TutorialAction text_renderer(Target t, bool on) {
  return on_part<stage::TextMesh>(std::move(t), "TextMesh",
                                  [on](stage::TextMesh& m) { m.renderer_enabled = on; });
}

TutorialAction activation(Target t, bool on) {
  return on_object(std::move(t), [on](Object& o) { o.set_active(on); });
}

using Start = stage::TableTween* (*)(const stage::ObjectRef&, const tween::TableArgs&);

// The action only starts the tween and returns; the step's wait decides when the next step comes.
// A move with time 1 in a step with wait 0.2 still has 0.8 s to run when the next step begins.
TutorialAction tween_to(Target t, Start start, tween::TableArgs args) {
  return on_object(std::move(t), [start, args](Object& o) { start(&o, args); });
}

// The hand's turn: its one rotation tween.
void set_turning(Object& hand, bool on) {
  // The test for kind leaves a move or scale on the same hand playing. Switching the component
  // off, rather than ending the tween, is what lets resume_hand carry on from the same angle.
  for (auto* t : hand.get_all<stage::TableTween>())
    if (t->running() && t->kind() == stage::TweenKind::Rotate) t->set_enabled(on);
}

Target hand_of(const TutorialLevel& level) {
  return Target(level.tapping_hand().name);
}

}  // namespace

TutorialAction show(Target t) {
  return renderer(std::move(t), true);
}

TutorialAction hide(Target t) {
  return renderer(std::move(t), false);
}

TutorialAction show_text(Target t) {
  return text_renderer(std::move(t), true);
}

TutorialAction hide_text(Target t) {
  return text_renderer(std::move(t), false);
}

TutorialAction colour(Target t, stage::Color c) {
  return on_part<stage::SpriteRenderer>(std::move(t), "SpriteRenderer",
                                        [c](stage::SpriteRenderer& r) { r.color = c; });
}

// The path is kept and the sprite is loaded when the step runs, not when the table is built.
TutorialAction sprite(Target t, std::string path) {
  return on_part<stage::SpriteRenderer>(
      std::move(t), "SpriteRenderer",
      [path = std::move(path)](stage::SpriteRenderer& r) { r.sprite = stage::load_sprite(path); });
}

TutorialAction sorting_order(Target t, int order) {
  return on_part<stage::SpriteRenderer>(std::move(t), "SpriteRenderer",
                                        [order](stage::SpriteRenderer& r) { r.order = order; });
}

TutorialAction set_text(Target t, std::string text) {
  return on_part<stage::TextMesh>(
      std::move(t), "TextMesh", [text = std::move(text)](stage::TextMesh& m) { m.set_text(text); });
}

TutorialAction activate(Target t) {
  return activation(std::move(t), true);
}

TutorialAction deactivate(Target t) {
  return activation(std::move(t), false);
}

TutorialAction destroy(Target t) {
  return on_object(std::move(t), [](Object& o) { stage::destroy(&o); });
}

TutorialAction place(Target t, float x, float y) {
  // This sets z to 0 as well, so a depth the object had within its parent is lost.
  return on_object(std::move(t), [x, y](Object& o) { o.set_local_position({x, y, 0}); });
}

// Both parts are looked up on their own: a missing child 0 still leaves the hand shown, and a
// missing hand warns twice.
TutorialAction carry_with(Target t) {
  return [t = std::move(t)](TutorialLevel& level) {
    show(t)(level);
    show(child(t, 0))(level);
  };
}

TutorialAction button_off(Target t) {
  return on_part<SpriteButton>(std::move(t), "SpriteButton",
                               [](SpriteButton& b) { b.set_enabled(false); });
}

TutorialAction move(Target t, float x, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::move_to, {.x = x, .y = y, .time = time, .ease = ease});
}

TutorialAction move_x(Target t, float x, float time, Ease ease) {
  // Only x is named, so y stays as it is; passing y as 0 would instead move the object to height
  // 0.
  return tween_to(std::move(t), tween::move_to, {.x = x, .time = time, .ease = ease});
}

TutorialAction move_y(Target t, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::move_to, {.y = y, .time = time, .ease = ease});
}

TutorialAction move_local(Target t, float x, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::move_local_to, {.x = x, .y = y, .time = time, .ease = ease});
}

TutorialAction move_local_x(Target t, float x, float time, Ease ease) {
  return tween_to(std::move(t), tween::move_local_to, {.x = x, .time = time, .ease = ease});
}

TutorialAction move_local_y(Target t, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::move_local_to, {.y = y, .time = time, .ease = ease});
}

TutorialAction scale(Target t, float x, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::scale_to, {.x = x, .y = y, .time = time, .ease = ease});
}

TutorialAction scale_x(Target t, float x, float time, Ease ease) {
  return tween_to(std::move(t), tween::scale_to, {.x = x, .time = time, .ease = ease});
}

TutorialAction scale_y(Target t, float y, float time, Ease ease) {
  return tween_to(std::move(t), tween::scale_to, {.y = y, .time = time, .ease = ease});
}

TutorialAction turn_x(Target t, float degrees, float time, Ease ease) {
  return tween_to(std::move(t), tween::rotate_to, {.x = degrees, .time = time, .ease = ease});
}

TutorialAction turn_z(Target t, float degrees, float time, Ease ease) {
  return tween_to(std::move(t), tween::rotate_to, {.z = degrees, .time = time, .ease = ease});
}

TutorialAction play_particles(Target t) {
  return on_part<stage::ParticleSystem>(std::move(t), "ParticleSystem",
                                        [](stage::ParticleSystem& p) { p.play(); });
}

TutorialAction stop_particles(Target t) {
  return on_part<stage::ParticleSystem>(std::move(t), "ParticleSystem",
                                        [](stage::ParticleSystem& p) { p.stop(); });
}

TutorialAction pulse_on(Target t) {
  return [t = std::move(t)](TutorialLevel& level) {
    // The check keeps an empty reference from reaching the pulse helper.
    if (Object* o = t.find()) level.Scalebuttoneffect(o);
  };
}

TutorialAction pulse_off(Target t) {
  return [t = std::move(t)](TutorialLevel& level) {
    if (Object* o = t.find()) level.Scalebuttoneffectdestroy(o);
  };
}

// The hand is looked up once and passed to part_of, so a missing renderer costs one warning and
// the turn still starts. It has to run before hand_off and resume_hand can pause or resume this
// turn, since they only switch a tween that exists.
TutorialAction start_tapping() {
  return [](TutorialLevel& level) {
    const TappingHand& hand = level.tapping_hand();
    Target target = hand_of(level);
    Object* o = target.find();
    if (!o) return;
    if (auto* r = part_of<stage::SpriteRenderer>(o, target, "SpriteRenderer")) {
      // Each way of revealing changes one thing only: Colour does not switch the renderer on, and
      // Renderer does not touch the colour. A hand that is both transparent and switched off would
      // therefore stay unseen with either.
      if (hand.reveal == HandReveal::Colour) {
        r->color = kOpaque;
      } else {
        r->set_enabled(true);
      }
    }
    // A speed is given in place of a time, so the angle sets how long a turn lasts. From a start
    // rotation of 0, an angle of 30 at speed 60 takes 0.5 s before it restarts.
    tween::rotate_to(o, {.x = hand.angle, .speed = hand.speed, .loop = stage::Loop::Restart});
  };
}

// Only the renderer goes off and the object stays active; lookup by name finds active objects
// only, so resume_hand can still find it.
TutorialAction hand_off() {
  return [](TutorialLevel& level) {
    Object* o = hand_of(level).find();
    if (!o) return;
    set_turning(*o, false);
    hide(hand_of(level))(level);
  };
}

// The colour is left alone, so a hand that is revealed by colour must have gone through
// start_tapping first to be visible.
TutorialAction resume_hand() {
  return [](TutorialLevel& level) {
    Object* o = hand_of(level).find();
    if (!o) return;
    show(hand_of(level))(level);
    set_turning(*o, true);
  };
}

TutorialAction place_hand(float x, float y) {
  return [x, y](TutorialLevel& level) { place(hand_of(level), x, y)(level); };
}

// The hand is placed before it is shown, so it does not appear at its old spot.
TutorialAction tap_at(float x, float y) {
  return [x, y](TutorialLevel& level) {
    place_hand(x, y)(level);
    resume_hand()(level);
  };
}

TutorialAction hand_cue(Target icon, float x, float y) {
  return [icon = std::move(icon), x, y](TutorialLevel& level) {
    hide(icon)(level);
    tap_at(x, y)(level);
  };
}

TutorialAction hook(std::function<void()> call) {
  return [call = std::move(call)](TutorialLevel&) {
    // An empty function is skipped, because calling it would throw std::bad_function_call.
    if (call) call();
  };
}

}  // namespace tutorial
