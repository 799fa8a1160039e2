#include "stations/common/TutorialLevel.h"

#include "frame/PulseContract.h"

using stage::Object;
namespace tween = stage::tween;

void TutorialLevel::Scalebuttoneffect(const stage::ObjectRef& Givenobject) {
  pulse::switch_on(Givenobject, x, y);
}

void TutorialLevel::Scalebuttoneffectdestroy(const stage::ObjectRef& Givenobject) {
  pulse::switch_off(Givenobject, x, y);
}

void TutorialLevel::start() {
  start_routine(prompt(), "start");
}

stage::Routine TutorialLevel::prompt() {
  co_await stage::wait(0.5f);
  show("Black_Bg");
  if (Object* p = pop_up.get()) p->set_active(true);
}

stage::Routine TutorialLevel::no_btn() {
  co_await stage::wait(values_.no_wait);
  stage::world().scenes().load(values_.level_scene);
}

stage::Routine TutorialLevel::skip_btn() {
  co_await stage::wait(values_.skip_wait);
  stage::world().scenes().load(values_.level_scene);
}

stage::Routine TutorialLevel::yes_btn() {
  for (const TutorialStep& step : steps()) {
    step.actions();
    if (step.wait > 0) co_await stage::wait(step.wait);
  }
  stage::world().scenes().load(values_.level_scene);
}

Object* TutorialLevel::named(const std::string& name) {
  Object* o = stage::find(name);
  if (!o) stage::log_warning("tutorial: no object named '" + name + "'");
  return o;
}

void TutorialLevel::show(const std::string& name, bool on) {
  if (Object* o = named(name))
    if (auto* r = o->get<stage::SpriteRenderer>()) r->set_enabled(on);
}

void TutorialLevel::remove(const std::string& name) {
  stage::destroy(named(name));
}

void TutorialLevel::move(const std::string& name, float to_x, float to_y, float time,
                         stage::Ease ease) {
  if (Object* o = named(name))
    tween::move_to(o, {.x = to_x, .y = to_y, .time = time, .ease = ease});
}

void TutorialLevel::sprite(const std::string& name, const char* path) {
  if (Object* o = named(name))
    if (auto* r = o->get<stage::SpriteRenderer>()) r->sprite = stage::load_sprite(path);
}

void TutorialLevel::carry_with(const std::string& name) {
  Object* o = named(name);
  if (!o) return;
  if (auto* r = o->get<stage::SpriteRenderer>()) r->set_enabled(true);
  if (Object* item = o->child(0))
    if (auto* r = item->get<stage::SpriteRenderer>()) r->set_enabled(true);
}

void TutorialLevel::place(const std::string& name, float to_x, float to_y) {
  if (Object* o = named(name)) o->set_local_position({to_x, to_y, 0});
}

void TutorialLevel::start_tapping(const char* hand) {
  Object* o = named(hand);
  if (!o) return;
  if (auto* r = o->get<stage::SpriteRenderer>()) r->color = {1, 1, 1, 1};
  tween::rotate_to(o, {.x = 50.0f, .speed = 200.0f, .loop = stage::Loop::Restart});
}

void TutorialLevel::resume_hand(const char* hand) {
  Object* o = named(hand);
  if (!o) return;
  if (auto* r = o->get<stage::SpriteRenderer>()) r->set_enabled(true);
  for (auto* t : o->get_all<stage::TableTween>()) t->set_enabled(true);
}

void TutorialLevel::tap_at(const char* hand, float to_x, float to_y) {
  place(hand, to_x, to_y);
  resume_hand(hand);
}

void TutorialLevel::hand_off(const char* hand) {
  Object* o = named(hand);
  if (!o) return;
  for (auto* t : o->get_all<stage::TableTween>()) t->set_enabled(false);
  if (auto* r = o->get<stage::SpriteRenderer>()) r->set_enabled(false);
}
