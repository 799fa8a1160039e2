// The desert's juice machine (the shared machine with the desert's numbers) and its popcorn
// machine, which pops one cup per visit that no order asks for.
#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"
#include "stations/desert/Level3.h"

using stage::Object;

namespace {

constexpr const char* kCups = "Pop_Corn_Container";
constexpr const char* kPopButton = "Pop_Machine_Button";

}  // namespace

// A refused begin_pour() starts no routine, so pour() runs only for a pour that was accepted.
void Level3::mango_bowl_drag() {
  if (juice_.begin_pour()) start_routine(mango_wait(), "mango_wait");
}

stage::Routine Level3::mango_wait() {
  return juice_.pour();
}

stage::Routine Level3::juice_btn() {
  return juice_.fill();
}

stage::Routine Level3::pop_corn_btn() {
  co_await stage::wait(0.1f);
  Object* cups = need(kCups);
  // One cup at a time: while the container has a child, the routine ends before it copies a cup or
  // switches the button on.
  if (!cups || cups->child_count() > 0) co_return;
  Object* cup = supply::copy_into({.tmpl = "PopCorn",
                                   .holder = kCups,
                                   .place = supply::Place::WorldFirst,
                                   .at = {3.23f, -1.49f, 0}});
  if (!cup) co_return;
  container1 = cup;
  stage::tween::local_jump(cup, {4.324f, -1.144f, 0}, 2.0f, 1, 0.2f);
  if (Object* button = need(kPopButton)) Scalebuttoneffect(button);
  supply::set_button(kPopButton, true);
}

stage::Routine Level3::pop_machine_btn() {
  co_await stage::wait(0.1f);
  // Switched off ahead of the 1.5 s of popping, and not switched on again here; pop_corn_btn()
  // does that once it has placed a new cup.
  supply::set_button(kPopButton, false);
  if (Object* button = need(kPopButton)) Scalebuttoneffectdestroy(button);
  item::play("PopCorn_Particle");
  co_await stage::wait(1.5f);
  Object* cups = need(kCups);
  stage::ObjectRef cup = cups ? cups->child(0) : nullptr;
  item::set_sprite(cup.get(), "beach/00");
  item::stop("PopCorn_Particle");
  co_await stage::wait(0.2f);
  // The cup is tested after the last wait, so an empty container still gets its particles stopped
  // but nothing is pulsed or made draggable.
  if (cup) {
    Scalebuttoneffect(cup);
    drag(cup);
  }
}
