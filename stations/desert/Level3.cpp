/*
 * Runs the desert level on the shared station cycle. Each frame it tends the ice glass and the
 * bottle slots before the order is judged. The kinds that draw_order picks are read later by
 * decorate_bubble, so the draw has to come first.
 */
#include "stations/desert/Level3.h"

#include "stations/common/IceCream.h"
#include "stations/common/KindBubble.h"
#include "stations/common/Supplies.h"
#include "stations/desert/DesertValues.h"
#include "stations/desert/Level3Drag.h"

using stage::Object;

namespace {

constexpr int kBottleKind = 1;

}  // namespace

void Level3::describe(stage::ClassInfo<Level3>& c) {
  c.field("order_array", &Level3::order_array)
      .field("order_array1", &Level3::order_array1)
      .field("m_ind", &Level3::m_ind);
  describe_cycle(c);
  c.method("mango_bowl_drag", &Level3::mango_bowl_drag)
      .method("mango_wait", &Level3::mango_wait)
      .method("juice_btn", &Level3::juice_btn)
      .method("pop_corn_btn", &Level3::pop_corn_btn)
      .method("pop_machine_btn", &Level3::pop_machine_btn);
}

Level3::Level3()
    : StationLevel(desert::values(), station::drag_kind<Level3Drag>()),
      juice_(*this, desert::juice()) {}

void Level3::start() {
  level_start();
  drag(need("Mango_Bowl"));
  drag(need("Spoon"));
}

void Level3::update() {
  ice::ready_glass(*this);
  refill_bottles();
  ice::refill_glass(*this, desert::kIceGlassAt);
  judge_order();
  one_time_interstitial();
}

void Level3::before_customer() {
  kind::reset_hint();
}

// With a at 0 and order1 at 2, the bubble shows the first item only, though order1 still names an
// ice cream.
void Level3::draw_order() {
  order = stage::random().range(0, 3);
  order1 = stage::random().range(0, 3);
  a = stage::random().range(0, 2);
}

void Level3::decorate_bubble(Object* bubble) {
  Object* first = kind::show_kind(bubble, 1, order);
  Object* second = a == 1 ? kind::show_kind(bubble, 2, order1) : nullptr;
  give_looks(first, order);
  if (second) give_looks(second, order1);
}

// Both items write order_agian, so after a bubble with two bottles it holds the second one's look.
// A juice glass leaves it unchanged.
void Level3::give_looks(Object* kind_object, int k) {
  if (!kind_object) return;
  if (k == kind::kIceCream) {
    order_agian = kind::draw_flavours(kind_object, order_array);
  } else if (k == kBottleKind) {
    order_agian = stage::random().range(0, 4);
    auto* r = kind_object->get<stage::SpriteRenderer>();
    // If the list holds fewer looks than the number drawn, the item keeps the sprite it has.
    if (r && order_agian < static_cast<int>(order_array1.size()))
      r->sprite = order_array1[order_agian];
  }
}

void Level3::refill_bottles() {
  for (int i = 0; i < desert::kBottles; ++i) {
    const supply::CopySpec& spec = desert::bottle(i);
    // If several slots refill in one pass, container1 ends as the last one's copy.
    if (Object* fresh = supply::refill_if_empty(spec)) container1 = fresh;
    Object* slot = stage::find(spec.holder);
    // The test covers whatever child the slot holds, not just a fresh copy, so a bottle already
    // standing there gets its drag too, and has_drag prevents adding another every frame.
    if (slot && slot->child_count() > 0 && !has_drag(slot->child(0))) drag(slot->child(0));
  }
}

STAGE_REGISTER(Level3)
