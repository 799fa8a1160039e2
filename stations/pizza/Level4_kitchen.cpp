// The pizza kitchen: the base and topping buttons build pizzas on two plates, the nachos
// buttons build nachos, a complete plate pulses and can be dragged into the oven, the baking
// timer opens the oven, and the cola machine pours one cup at a time.
#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"
#include "stations/pizza/KitchenNames.h"
#include "stations/pizza/Level4.h"

using item::shown;
using stage::Object;
using stage::Routine;
namespace tween = stage::tween;

namespace {

Object* base_of(const char* plate) {
  return item::child_of(plate, 0);
}

Object* topping_of(const char* plate, int k) {
  Object* base = base_of(plate);
  return base ? base->child(k) : nullptr;
}

stage::TextMesh* timer_text() {
  Object* o = stage::find(pizza::kTimer);
  return o ? o->get<stage::TextMesh>() : nullptr;
}

}  // namespace

// One topping button: the topping (a child of the base) and its alternation state.
struct Level4::ToppingRule {
  int topping;
  // Pointer to the button's own counter, 0 or 1, so that the four buttons alternate independently.
  int Level4::*state;
};

// ---- pizzas

Routine Level4::pizzas_btn() {
  co_await stage::wait(0.1f);
  for (const char* plate : {pizza::kPlate1, pizza::kPlate2})
    if (Object* base = base_of(plate); base && !shown(base)) {
      // The break leaves the other plate alone: one press lays one base, on plate 1 first, and
      // with both shown a press does nothing.
      item::show(base, true);
      break;
    }
}

void Level4::add_topping(const ToppingRule& rule) {
  // With both bases shown and the counter at 0, the first press tops plate 1 and sets 1. The
  // second tops plate 2, sets 0, finds plate 1 already topped and sets 1 again.
  int& c = this->*rule.state;
  if (c == 1) {
    Object* top = topping_of(pizza::kPlate2, rule.topping);
    if (shown(base_of(pizza::kPlate2)) && top && !shown(top)) {
      item::show(top, true);
      c = 0;
    }
  }
  if (!shown(base_of(pizza::kPlate1))) return;
  if (Object* top = topping_of(pizza::kPlate1, rule.topping); top && !shown(top))
    item::show(top, true);
  c = 1;
}

void Level4::p_t1_btn() {
  add_topping({0, &Level4::counter2});
}
void Level4::p_t2_btn() {
  add_topping({1, &Level4::counter1});
}
void Level4::p_t4_btn() {
  add_topping({3, &Level4::counter3});
}
void Level4::cheeze_bowl_btn() {
  add_topping({4, &Level4::counter4});
}

// ---- nachos

void Level4::nachoz_bowl_btn() {
  if (Object* nachos = base_of(pizza::kNachosPlate); nachos && !shown(nachos))
    item::show(nachos, true);
}

void Level4::add_to_nachos(int part) {
  Object* nachos = base_of(pizza::kNachosPlate);
  if (!shown(nachos)) return;
  if (Object* p = nachos->child(part); p && !shown(p)) item::show(p, true);
}

void Level4::ketchup_btn() {
  add_to_nachos(0);
}
void Level4::nachoz_t1_btn() {
  add_to_nachos(1);
}
void Level4::nachoz_t2_btn() {
  add_to_nachos(2);
}

// ---- plates ready for the oven

void Level4::ready_if_complete(const char* name, bool complete) {
  Object* plate = stage::find(name);
  // plate_readiness calls this every frame; has_drag stops a complete plate from being pulsed and
  // given a drag again each time.
  if (!plate || !complete || has_drag(plate)) return;
  Scalebuttoneffect(plate);
  drag(plate);
}

void Level4::plate_readiness() {
  for (const char* plate : {pizza::kPlate1, pizza::kPlate2}) {
    bool complete = shown(base_of(plate));
    // Child 2 is not in kToppings, so it has no say in whether a pizza is complete.
    for (int k : pizza::kToppings) complete = complete && shown(topping_of(plate, k));
    ready_if_complete(plate, complete);
  }
  Object* nachos = base_of(pizza::kNachosPlate);
  bool complete = shown(nachos);
  // Testing complete first means no child is asked for when the nachos are not shown.
  for (int k = 0; complete && k < 3; ++k) complete = shown(nachos->child(k));
  ready_if_complete(pizza::kNachosPlate, complete);
}

// ---- baking timer

void Level4::timer_f() {
  if (auto* text = timer_text()) text->renderer_enabled = true;
  start_routine(timer_fun(), "timer_fun");
}

Routine Level4::timer_fun() {
  co_await stage::wait(0.2f);
  auto* text = timer_text();
  // Ten ticks of 0.2 seconds show 0:00 to 0:09, so a bake takes about 2 seconds; each tick starts
  // the next until the counter reaches 10.
  if (text) text->set_text("0:0" + std::to_string(timer));
  ++timer;
  if (timer <= 9) start_routine(timer_fun(), "timer_fun");
  if (timer == 10) {
    // Back to 0 here, so that the next bake counts from the start and its text opens at 0:00.
    timer = 0;
    if (text) {
      text->renderer_enabled = false;
      text->set_text("0:0" + std::to_string(timer));
    }
    // Undoes the show in Level4Drag::oven_drop; the baked item gets its drag only now, once the
    // bake is over.
    item::show(item::child_of(pizza::kOven, 0), false);
    Object* baked = stage::find(pizza::kBaked);
    Scalebuttoneffect(baked);
    drag(baked);
    item::play(pizza::kOvenParticle);
  }
}

// ---- cola machine

Routine Level4::coke_m_btn() {
  // The button stays off after the pour too; Level4Drag::serve_cup switches it back on once this
  // cup is served.
  supply::set_button(pizza::kCokeButton, false);
  item::set_sprite(stage::find(pizza::kCokeButton), "burger/ready");
  item::play("Coke_Particle");
  item::play("Coke_Sound");
  Object* fill = item::child_of("Coke", 1);
  tween::scale_to(fill, {.x = 1.0f, .y = 1.0f, .time = 1.5f, .ease = stage::Ease::Linear});
  // Matches the 1.5 seconds of the fill's tween, so the cup appears when the machine's level is
  // full.
  co_await stage::wait(1.5f);

  item::stop("Coke_Particle");
  item::play("Coke_Sound");
  item::set_sprite(stage::find(pizza::kCokeButton), "burger/getting ready");
  container1 = supply::copy_into({.tmpl = "Coke_Cup",
                                  .holder = pizza::kCupHolder,
                                  .place = supply::Place::LocalAfter,
                                  .at = {-3.41f, -0.07f, 0}});
  tween::scale_to(item::child_of("Coke", 1),
                  {.y = 0.0f, .time = 1.0f, .ease = stage::Ease::OutExpo});
  if (Object* cup = item::child_of(pizza::kCupHolder, 0)) {
    Scalebuttoneffect(cup);
    drag(cup);
  }
}
