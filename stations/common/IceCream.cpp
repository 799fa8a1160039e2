/*
 * Moves scoops from the bowls to the spoon and on into a glass, and handles the glass from refill
 * to discard. The sprites themselves hold the state: a shown child of the spoon is a carried
 * scoop, and a hidden slot of the glass is a free one. refill_glass supplies a glass, fill shows
 * its two slots one after the other, and ready_glass then makes it draggable. Discarding destroys
 * the glass, so that the emptied holder can be refilled.
 */
#include "stations/common/IceCream.h"

#include <string>

#include "stations/common/ItemState.h"
#include "stations/common/StationLevel.h"
#include "stations/common/Supplies.h"

namespace ice {

namespace {

// One index stands for the same bowl here, in kRects and in kHideMethods, so the three lists must
// keep the same order.
constexpr const char* kBowls[] = {"Ice_Bowl1", "Ice_Bowl2", "Ice_Bowl3", "Ice_Bowl4"};
constexpr const char* kRects[] = {"Ice1_Rect", "Ice2_Rect", "Ice3_Rect", "Ice4_Rect"};
// Shares its index with kScoopSprites: the tag at f gives the picture at f.
constexpr const char* kFlavours[] = {"001", "002", "003", "004"};
constexpr const char* kScoopSprites[] = {"beach/001", "beach/002", "beach/003", "beach/004"};

// Looks the target up by name on each call; a target that is not in the scene counts as a miss.
bool over(const char* target, const stage::Vec3& p) {
  stage::Object* o = stage::find(target);
  return o && item::hits(o, p);
}

bool spoon_empty(const stage::Object* spoon) {
  for (int i = 0; i < 4 && i < spoon->child_count(); ++i)
    if (item::shown(spoon->child(i))) return false;
  return true;
}

}  // namespace

stage::Object* refill_glass(StationLevel& level, const stage::Vec3& at) {
  stage::Object* glass = supply::refill_if_empty({.tmpl = kGlassTemplate,
                                                  .holder = kGlassHolders[0],
                                                  .place = supply::Place::WorldFirst,
                                                  .at = at,
                                                  .renderer_on = false});
  if (!glass) return nullptr;
  level.container1 = glass;
  stage::tween::scale_to(glass,
                         {.x = 1.0f, .y = 1.0f, .time = 1.0f, .ease = stage::Ease::OutBounce});
  return glass;
}

void ready_glass(StationLevel& level) {
  stage::Object* holder = stage::find(kGlassHolders[0]);
  if (!holder || holder->child_count() != 1) return;
  stage::Object* glass = holder->child(0);
  // The has_drag test makes this happen once per glass although the block runs every frame.
  if (glass->child_count() < 3 || !item::shown(glass->child(1)) || !item::shown(glass->child(2)) ||
      level.has_drag(glass))
    return;
  level.Scalebuttoneffect(glass);
  level.drag(glass);
}

stage::Object* held_glass(int h, const stage::Object* held) {
  stage::Object* holder = stage::find(kGlassHolders[h]);
  if (!held || !holder || holder->child_count() != 1) return nullptr;
  stage::Object* glass = holder->child(0);
  // Compares names, not pointers, and returns the holder's own child, which is the object discard
  // destroys.
  return glass->name() == held->name() ? glass : nullptr;
}

bool is_spoon(const stage::Object* held) {
  return held && held->name() == kSpoon;
}

void scoop(stage::Behaviour& drag, stage::Object* spoon, const stage::Vec3& p) {
  for (int b = 0; b < 4; ++b) {
    // Once a scoop shows, the spoon is no longer empty: one scoop at a time.
    if (!spoon_empty(spoon) || !over(kRects[b], p)) continue;
    stage::Object* bowl = stage::find(kBowls[b]);
    if (!bowl) continue;
    for (int i = 0; i < spoon->child_count(); ++i) {
      // The scoop is found by its tag, so the order of the spoon's children need not follow the
      // order of the bowls.
      if (spoon->child(i)->tag() != bowl->tag()) continue;
      item::show(spoon->child(i), true);
      item::show(bowl->child(0), true);
      drag.invoke(kHideMethods[b], 0.5f);
    }
  }
}

void fill(int h, stage::Object* spoon, const stage::Vec3& p) {
  stage::Object* holder = stage::find(kGlassHolders[h]);
  if (!holder || holder->child_count() != 1 || !over(kGlassRects[h], p)) return;
  stage::Object* glass = holder->child(0);
  if (glass->child_count() < 3) return;
  for (int i = 0; i < spoon->child_count(); ++i) {
    stage::Object* scoop = spoon->child(i);
    if (!item::shown(scoop)) continue;
    for (int f = 0; f < 4; ++f) {
      if (scoop->tag() != kFlavours[f]) continue;
      // Slot 1 fills before slot 2. With slot 1 already shown, a scoop tagged "003" puts
      // "beach/003" in slot 2.
      stage::Object* slot = !item::shown(glass->child(1))   ? glass->child(1)
                            : !item::shown(glass->child(2)) ? glass->child(2)
                                                            : nullptr;
      if (!slot) continue;  // both slots full: the scoop stays on the spoon
      item::set_sprite(slot, kScoopSprites[f]);
      item::show(slot, true);
      // Hiding the scoop uses it up; left shown, it would fill the second slot as well at the next
      // position over the glass.
      item::show(scoop, false);
    }
  }
}

bool discard(int h, stage::Object* held, const stage::Vec3& p) {
  stage::Object* glass = held_glass(h, held);
  if (!glass || !over(kDustBin, p)) return false;
  stage::destroy(glass);
  return true;
}

void empty_spoon(stage::Object* spoon, const stage::Vec3& p) {
  if (!over(kDustBin, p)) return;
  for (int i = 0; i < 4 && i < spoon->child_count(); ++i) item::show(spoon->child(i), false);
}

void hide_highlight(int bowl) {
  if (stage::Object* b = stage::find(kBowls[bowl])) item::show(b->child(0), false);
}

}  // namespace ice
