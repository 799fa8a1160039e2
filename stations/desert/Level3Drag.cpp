/*
 * Gives the juice glass and the four bottles their held poses and decides what a drop serves.
 * serve() tries the dropped object as juice glass, then as bottle, then as ice-cream glass, and
 * stops at the first match. It needs a level and an order with a bubble, and serves nothing when
 * either is absent.
 */
#include "stations/desert/Level3Drag.h"

#include "stations/common/ItemState.h"
#include "stations/common/KindBubble.h"

using stage::Object;
using stage::Vec3;

namespace {

constexpr const char* kJuiceHolder = "Glass_Container";
constexpr const char* kBottleHolders[] = {"Juice1_Container", "Juice2_Container",
                                          "Juice3_Container", "Juice4_Container"};

// The bottles are never pulsing; the two back ones rest one order lower.
constexpr held::Pose kBottle(int rest) {
  return {.held = {20}, .rest = {rest}, .pulse = held::Pulse::Unchanged};
}

// The bottles in the first two containers rest at order 5, those in the last two at 6. Each row
// uses the same holder constants that serve() tests, so a renamed container stays in step in both
// places.
constexpr held::Item kOwnItems[] = {
    {kJuiceHolder, {.held = {20}, .rest = {14}}, true},
    {kBottleHolders[0], kBottle(5), true},
    {kBottleHolders[1], kBottle(5), true},
    {kBottleHolders[2], kBottle(6), true},
    {kBottleHolders[3], kBottle(6), true},
};

}  // namespace

void Level3Drag::describe(stage::ClassInfo<Level3Drag>& c) {
  describe_backs(c);
}

std::span<const held::Item> Level3Drag::own_items() const {
  return kOwnItems;
}

bool Level3Drag::is_bottle() const {
  for (const char* holder : kBottleHolders)
    if (item::only_item_of(holder, object())) return true;
  return false;
}

bool Level3Drag::serve(const Vec3& p) {
  Level3* lv = level();
  const kind::OpenOrder order = open_order();
  if (!lv || !order.bubble) return false;
  // The juice glass and the bottles write the customer's child count between their second and
  // third test.
  const kind::PlainLog counts{.customer_children = true};
  if (item::only_item_of(kJuiceHolder, object())) {
    kind::Match m = kind::plain_item_under(order, object(), p, true, counts, customer());
    if (m) {
      kind::serve(m, object());
      lv->juice_glass_served();
      return true;
    }
  }
  // A juice glass that missed its order also gets here, since only a match returns early.
  if (is_bottle()) {
    kind::Match m = kind::plain_item_under(order, object(), p, true, counts, customer());
    if (m) {
      kind::serve(m, object());
      return true;
    }
  }
  // A negative index means the object is no ice-cream glass, and the drop ends unserved before
  // hint_of() is given the index.
  const int glass = ice_glass();
  if (glass < 0) return false;
  kind::Match m = kind::ice_glass_under(order, kind::hint_of(glass), object(), p);
  // The first ordered item served through the hint's first test.
  if (m && order.a == 1 && m.index == 1 && !m.sets_hint)
    stage::log_debug(glass == 0 ? "here" : "hereb");
  kind::serve(m, object());
  return static_cast<bool>(m);
}

STAGE_REGISTER(Level3Drag)
