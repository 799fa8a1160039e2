/*
 * Serves a held juice glass, popcorn cup or ice-cream glass onto the open order. Each serve block
 * first checks that the object is its kind of item, then asks for a match under the drop point,
 * and hands a match to kind::serve. A failed check returns false with nothing changed, so the next
 * block can try.
 */
#include "stations/beach/Level2Drag.h"

#include "stations/common/IceCream.h"
#include "stations/common/ItemState.h"
#include "stations/common/KindBubble.h"

using stage::Object;
using stage::Vec3;

namespace {

constexpr const char* kJuiceHolder = "Glass_Container";
constexpr const char* kPopcornHolder = "Pop_Corn_Container";

constexpr held::Item kOwnItems[] = {
    {kJuiceHolder, {.held = {20}, .rest = {14}}, true},
    {kPopcornHolder, {.held = {20}, .rest = {6}}, true},
};

// The juice glass's debug lines while a two-item order is open.
const kind::PlainLog kJuiceLog{.entry = "else",
                               .hit = "1",
                               .match = "2",
                               .customer_children = true,
                               .third_entry = "if",
                               .third_hit = "a",
                               .third_match = "3"};

}  // namespace

void Level2Drag::describe(stage::ClassInfo<Level2Drag>& c) {
  describe_backs(c);
}

std::span<const held::Item> Level2Drag::own_items() const {
  return kOwnItems;
}

// One drop serves at most one ordered item; a served item is gone.
bool Level2Drag::serve(const Vec3& p) {
  // The chain stops at the first success, so no later block tests an object that was already
  // served.
  return serve_juice(p) || serve_popcorn(p) || serve_ice_glass(0, p) || serve_ice_glass(1, p);
}

bool Level2Drag::serve_juice(const Vec3& p) {
  Level2* lv = level();
  if (!lv || !item::only_item_of(kJuiceHolder, object())) return false;
  kind::Match m = kind::plain_item_under(open_order(), object(), p, !helper, kJuiceLog, customer());
  if (!m) return false;
  // Once a glass has matched index 1 without setting the hint, this component passes false for the
  // first item on later tests, so that item isn't matched twice.
  if (m.index == 1 && !m.sets_hint) helper = true;
  kind::serve(m, object());
  lv->juice_glass_served();
  return true;
}

bool Level2Drag::serve_popcorn(const Vec3& p) {
  if (!item::only_item_of(kPopcornHolder, object())) return false;
  kind::Match m = kind::plain_item_under(open_order(), object(), p, !helper1);
  if (!m) return false;
  if (m.index == 1 && !m.sets_hint) helper1 = true;
  kind::serve(m, object());
  return true;
}

// The holder number, 0 or 1, picks both the glass and its hint; the match is tested with the
// glass, but the dragged object is what gets served.
bool Level2Drag::serve_ice_glass(int holder, const Vec3& p) {
  Object* glass = ice::held_glass(holder, object());
  if (!glass) return false;
  kind::Match m = kind::ice_glass_under(open_order(), kind::hint_of(holder), glass, p);
  if (!m) return false;
  kind::serve(m, object());
  return true;
}

STAGE_REGISTER(Level2Drag)
