/*
 * Moves burger food from pans to plates and from plates to the customer's order, and handles the
 * juice bowl and glass. An object's role is found by name: it is a pan item or a plate product
 * when a visible child there has the same name. Picking and releasing both go through take_pose,
 * while drop_tests tries the four possible drops. Pan items and plate products are never
 * destroyed; they are hidden, put back at pos and used again, whereas a served glass is destroyed.
 */
#include "stations/burger/Level1Drag.h"

#include "stations/burger/BurgerValues.h"
#include "stations/burger/KitchenNames.h"
#include "stations/burger/Level1_SCript.h"
#include "stations/common/HeldItem.h"
#include "stations/common/ItemState.h"
#include "stations/common/Serving.h"

using burger::kPans;
using burger::kPlates;
using stage::Object;
using stage::Vec3;

namespace {

using item::shown;

// The juice glass, the only item of its holder.
constexpr held::Item kGlass{"Glass_Container", {.held = {20}, .rest = {14}}, true};

// These two tags have plate slots that wait at sorting order -1 and can be shown as a preview;
// meat has none.
bool previewable(const std::string& tag) {
  return tag == "roll" || tag == "sandwich";
}

}  // namespace

void Level1Drag::describe(stage::ClassInfo<Level1Drag>&) {}

Level1_SCript* Level1Drag::level() const {
  return stage::find_object_of_type<Level1_SCript>();
}

// Hidden children are skipped, so a pan item stops matching once drop_on_plates has hidden it.
std::vector<Object*> Level1Drag::pan_matches() const {
  std::vector<Object*> out;
  for (const char* pan : kPans)
    if (Object* p = stage::find(pan))
      for (int i = 0; i < p->child_count(); ++i)
        if (shown(p->child(i)) && p->child(i)->name() == object()->name())
          out.push_back(p->child(i));
  return out;
}

std::vector<Object*> Level1Drag::plate_matches() const {
  std::vector<Object*> out;
  if (Object* plates = stage::find("Plates_Container"))
    for (int i = 0; i < plates->child_count(); ++i)
      for (int j = 0; j < plates->child(i)->child_count(); ++j) {
        Object* slot = plates->child(i)->child(j);
        if (shown(slot) && slot->name() == object()->name()) out.push_back(slot);
      }
  return out;
}

bool Level1Drag::is_bowl() const {
  return object()->name() == held::kBowl;
}

held::Pose Level1Drag::bowl_pose() {
  return held::bowl_pose(burger::juice().rest_orders);
}

held::DropZone Level1Drag::bowl_zone() const {
  Level1_SCript* lv = level();
  return {lv ? lv->m_ind.get() : nullptr};
}

void Level1Drag::show_previews() {
  Object* plate = item::first_empty(kPlates);
  if (!plate || !previewable(object()->tag())) return;
  for (int i = 0; i < plate->child_count(); ++i) {
    Object* slot = plate->child(i);
    if (slot->tag() != object()->tag()) continue;
    // The sorting order is left at -1 on purpose: with the scale of exactly 1 it marks the slot as
    // a preview and not as placed food.
    slot->set_local_scale({1, 1, 0});
    item::show(slot, true);
  }
}

void Level1Drag::hide_previews() {
  if (!previewable(object()->tag())) return;
  for (const char* name : kPlates) {
    Object* plate = stage::find(name);
    if (!plate) continue;
    for (int i = 0; i < plate->child_count(); ++i) {
      Object* slot = plate->child(i);
      Vec3 s = slot->local_scale();
      // Exact comparison works because show_previews wrote these very values. A placed roll or
      // sandwich has order 6, so it fails the test and stays on its plate.
      if (shown(slot) && s.x == 1 && s.y == 1 && item::sorting_order(slot) == -1 &&
          slot->tag() == object()->tag()) {
        slot->set_local_scale({0, 0, 0});
        item::show(slot, false);
      }
    }
  }
}

// ---- pick and release

void Level1Drag::ready_item() {
  take_pose(true);
}

void Level1Drag::rest_item() {
  take_pose(false);
}

// One body serves both directions, so what a pick sets, a release undoes. Without a level nothing
// changes, not even counter1.
void Level1Drag::take_pose(bool holding) {
  Level1_SCript* lv = level();
  if (!lv) return;
  auto pulse = [&] {
    if (holding)
      lv->Scalebuttoneffectdestroy(object());
    else
      lv->Scalebuttoneffect(object());
  };
  // The count is taken once, before the loop, so changes made by the previews can't alter the
  // number of rounds.
  for (size_t i = 0, n = pan_matches().size(); i < n; ++i) {
    pulse();
    if (holding)
      show_previews();
    else
      hide_previews();
  }
  // A plate product takes its pose once: counter1 says that it is held.
  if (!plate_matches().empty() && counter1 == (holding ? 0 : 1)) {
    pulse();
    item::set_sorting_order(object(), holding ? 20 : 6);
    counter1 = holding ? 1 : 0;
  }
  const held::PoseStep step = holding ? held::pick : held::rest;
  if (is_bowl()) step(*lv, object(), bowl_pose(), bowl_zone());
  if (kGlass.is(object())) step(*lv, object(), kGlass.pose, {});
}

// ---- drag step

void Level1Drag::drop_tests(const Vec3& p) {
  drop_on_plates(p);
  serve_products(p);
  pour_bowl(p);
  serve_glass(p);
}

void Level1Drag::remove_drag(bool with_collider) {
  if (Level1_SCript* lv = level()) lv->dragdestroy(object(), with_collider);
}

// Looks for a visible slot under the point with the pan item's tag, then decides whether the two
// combine. Meat with sprite "002" dropped on a slot showing "1" turns that slot into "burger/3",
// and one showing "2" into "burger/4". A roll or sandwich fits a slot whose order is still -1.
void Level1Drag::drop_on_plates(const Vec3& p) {
  for (Object* pan_item : pan_matches()) {
    for (const char* name : kPlates) {
      Object* plate = stage::find(name);
      if (!plate) continue;
      for (int j = 0; j < plate->child_count(); ++j) {
        Object* slot = plate->child(j);
        if (!shown(slot) || !item::hits(slot, p) || slot->tag() != pan_item->tag()) continue;
        const std::string& tag = slot->tag();
        const std::string& on_plate = item::sprite_name(slot);
        const char* raw = nullptr;
        const char* becomes = nullptr;
        // Meat leaves the slot's order as it was; a roll or sandwich raises it from -1 to 6.
        int order = item::sorting_order(slot);
        if (tag == "meat" && item::sprite_name(pan_item) == "002" &&
            (on_plate == "1" || on_plate == "2")) {
          raw = "burger/pan-chicken";
          becomes = on_plate == "1" ? "burger/3" : "burger/4";
        } else if (tag == "roll" && order == -1) {
          raw = "burger/7";
          order = 6;
        } else if (tag == "sandwich" && order == -1) {
          raw = "burger/bread";
          order = 6;
        }
        // No pair was found, so both the slot and the dragged item stay untouched.
        if (!raw) continue;
        // The drag ends before the item is hidden, given its pan sprite again and moved back to
        // pos, ready for the next round.
        remove_drag(true);
        item::show(object(), false);
        item::set_sprite(object(), raw);
        object()->set_position(pos);
        if (becomes) item::set_sprite(slot, becomes);
        // For a roll or sandwich this turns the preview into food: with order 6, hide_previews no
        // longer clears the slot.
        item::set_sorting_order(slot, order);
      }
    }
  }
}

serving::Match Level1Drag::ordered_item_under(const Vec3& p) const {
  Level1_SCript* lv = level();
  return lv ? serving::open_item_under(lv->open_bubble(), lv->a, object(), p) : serving::Match{};
}

// Makes the served plate slot empty again. Roll and sandwich return to order -1, which both the
// preview and the next drop look for, while meat stays at 6. The zero scale is undone for them by
// show_previews.
void Level1Drag::reset_product() {
  item::show(object(), false);
  object()->set_local_scale({0, 0, 0});
  object()->set_position(pos);
  item::set_sorting_order(object(), 6);
  const std::string& tag = object()->tag();
  if (tag == "meat") {
    item::set_sprite(object(), "burger/1");
  } else if (tag == "sandwich") {
    item::set_sprite(object(), "burger/6");
    item::set_sorting_order(object(), -1);
  } else if (tag == "roll") {
    item::set_sprite(object(), "burger/8");
    item::set_sorting_order(object(), -1);
  }
}

void Level1Drag::serve_products(const Vec3& p) {
  Level1_SCript* lv = level();
  if (!lv || plate_matches().empty()) return;
  serving::Match ordered = ordered_item_under(p);
  if (!ordered) return;
  remove_drag(true);
  serving::place_sparkle("p_match Variant", ordered);
  // A one-item order, with a at 0, passes the sparkle's name here; other orders pass
  // "Match_Sound".
  serving::serve(ordered, lv->a == 0 ? "p_match Variant" : "Match_Sound");
  reset_product();
}

void Level1Drag::pour_bowl(const Vec3& p) {
  Level1_SCript* lv = level();
  // The level pointer is captured by value, so the callback doesn't depend on this function's
  // local variable.
  if (lv && is_bowl())
    held::drop(*lv, object(), bowl_zone(), p, false, [lv] { lv->mango_bowl_drag(); });
}

void Level1Drag::serve_glass(const Vec3& p) {
  Level1_SCript* lv = level();
  if (!lv || !kGlass.is(object())) return;
  serving::Match ordered = ordered_item_under(p);
  if (!ordered) return;
  remove_drag(false);
  // The match was taken before this, and the calls below use that match alone, not the glass.
  stage::destroy(object());
  serving::place_sparkle("p_match Variant", ordered);
  serving::serve(ordered);
}

STAGE_REGISTER(Level1Drag)
