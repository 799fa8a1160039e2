// The beach's machines: the juice machine with the beach's numbers and the popcorn machine.
#include "stations/beach/BeachValues.h"
#include "stations/beach/Level2.h"
#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"

namespace {
constexpr const char* kCups = "Pop_Corn_Container";
constexpr const char* kPopButton = "Pop_Machine_Button";
}  // namespace

void Level2::mango_bowl_drag() {
  // A refused begin_pour starts no routine, so a second drop can't run two pours at once.
  if (juice_.begin_pour()) start_routine(mango_wait(), "mango_wait");
}

// Not a coroutine itself: it hands on the machine's own routine, which start_routine then runs
// under this method's name.
stage::Routine Level2::mango_wait() {
  return juice_.pour();
}

stage::Routine Level2::juice_btn() {
  return juice_.fill();
}

stage::Routine Level2::pop_corn_btn() {
  co_await stage::wait(0.1f);
  stage::Object* cups = need(kCups);
  // Counted after the wait, so of two taps 0.05 seconds apart the second finds the first one's cup
  // in the holder and ends.
  if (!cups || cups->child_count() != 0) co_return;  // one cup at a time
  stage::Object* cup = supply::copy_into({.tmpl = "PopCorn",
                                          .holder = kCups,
                                          .place = supply::Place::WorldFirst,
                                          .at = beach::kCupAt});
  if (!cup) co_return;
  container1 = cup;
  stage::tween::move_to(cup, {.x = beach::kCupUnderMachine.x,
                              .y = beach::kCupUnderMachine.y,
                              .time = 0.3f,
                              .ease = stage::Ease::OutExpo});
  Scalebuttoneffect(need(kPopButton));
  // As long as the slide above, so the machine's button is switched on when the cup has arrived
  // under it.
  co_await stage::wait(0.3f);
  supply::set_button(kPopButton, true);
}

stage::Routine Level2::pop_machine_btn() {
  // Switched off before the first wait, so a tap can't start a second batch for the same cup.
  supply::set_button(kPopButton, false);
  Scalebuttoneffectdestroy(need(kPopButton));
  item::play("Machine_Sound");
  item::set_sprite(need(kPopButton), "burger/ready");
  item::play("PopCorn_Particle");
  co_await stage::wait(1.5f);
  stage::Object* cups = need(kCups);
  // Looked up again after the 1.5 seconds instead of being kept from before, and null when the
  // holder is missing or empty.
  stage::Object* cup = cups && cups->child_count() > 0 ? cups->child(0) : nullptr;
  item::set_sprite(cup, "beach/00");
  item::stop("PopCorn_Particle");
  item::stop("Machine_Sound");
  item::set_sprite(need(kPopButton), "burger/getting ready");
  // A reference is held over the wait, because the cup may be gone when it ends. The cup is passed
  // to drag 1.7 seconds after the tap, once it shows its new sprite.
  stage::ObjectRef popped = cup;
  co_await stage::wait(0.2f);
  if (stage::Object* c = popped.get()) {
    Scalebuttoneffect(c);
    drag(c);
  }
}
