// The burger station's kitchen: the ingredient tray fills the first empty pan, each pan fries
// what it holds, the bowls build the products on the plates.
#include "frame/GetName.h"
#include "stations/burger/KitchenNames.h"
#include "stations/burger/Level1Drag.h"
#include "stations/burger/Level1_SCript.h"
#include "stations/common/ItemState.h"
#include "stations/common/Supplies.h"

using stage::Object;
using stage::ObjectRef;
using stage::Routine;
namespace tween = stage::tween;

namespace {

// The raw sprite a tray item puts into a pan.
const char* raw_sprite(const std::string& tray_item) {
  if (tray_item == "pan-chicken") return "burger/pan-chicken";
  if (tray_item == "7") return "burger/7";
  if (tray_item == "bread") return "burger/bread";
  return nullptr;
}

struct Frame {
  float wait_before;
  const char* sprite;
};

// The frames a raw item goes through in a pan; the last one is the cooked item.
std::vector<Frame> frying_frames(const std::string& raw) {
  if (raw == "pan-chicken")
    return {{0.0f, "burger/003"}, {0.5f, "burger/001"}, {0.5f, "burger/002"}};
  if (raw == "7") return {{1.0f, "burger/8"}};
  if (raw == "bread") return {{1.0f, "burger/10"}};
  return {};
}

// Copies a template into a container, keeping its world position.
Object* copy_into(Object* tmpl, Object* holder) {
  Object* copy = stage::instantiate(*tmpl);
  copy->set_parent(holder);
  return copy;
}

void destroy_first_child(const char* holder_name) {
  Object* holder = stage::find(holder_name);
  if (holder && holder->child_count() > 0) stage::destroy(holder->child(0));
}

}  // namespace

// ---- tray and pans

Routine Level1_SCript::petty_tray_btn() {
  fill_first_empty_pan();
  co_await stage::wait(0.1f);
  destroy_first_child("Petty_Container");
}

void Level1_SCript::fill_first_empty_pan() {
  Object* tmpl = need("Petty_Prefab");
  Object* holder = need("Petty_Container");
  if (!tmpl || !holder) return;
  container1 = copy_into(tmpl, holder);
  // The first child, as every press sets and reads it: two presses close together share it.
  Object* first = holder->child(0);
  if (const char* raw = raw_sprite(GetName::clickedCardName)) item::set_sprite(first, raw);

  Object* pan = item::first_empty(burger::kPans);
  if (!pan) return;
  // Only this pan, even when none of its slots takes the item.
  for (int i = 0; i < pan->child_count(); ++i) {
    Object* slot = pan->child(i);
    if (item::sprite_name(slot) != item::sprite_name(first)) continue;
    item::show(slot, true);
    start_frying(pan->name());
  }
}

void Level1_SCript::start_frying(const std::string& pan) {
  if (pan == "Petty_Pan") start_routine(petty_pan_wait(), "petty_pan_wait");
  if (pan == "Bread_Pan") start_routine(bread_pan_wait(), "bread_pan_wait");
  if (pan == "Shawarma_Pan") start_routine(shawarma_pan_wait(), "shawarma_pan_wait");
  if (pan == "Extra_Pan") start_routine(extra_pan_wait(), "extra_pan_wait");
}

Routine Level1_SCript::petty_pan_wait() {
  return fry("Petty_Pan", 1.5f);
}
Routine Level1_SCript::bread_pan_wait() {
  return fry("Bread_Pan", 0.0f);
}
Routine Level1_SCript::shawarma_pan_wait() {
  return fry("Shawarma_Pan", 0.0f);
}
Routine Level1_SCript::extra_pan_wait() {
  return fry("Extra_Pan", 0.0f);
}

Routine Level1_SCript::fry(const char* pan_name, float after_patty) {
  co_await stage::wait(0.5f);
  // The child count is read again at every step: the pan may change while this waits.
  for (int i = 0;; ++i) {
    Object* pan = stage::find(pan_name);
    if (!pan || i >= pan->child_count()) co_return;
    ObjectRef slot = pan->child(i);
    if (!item::shown(slot.get())) continue;
    const std::string raw = item::sprite_name(slot.get());
    std::vector<Frame> frames = frying_frames(raw);
    if (frames.empty()) continue;
    std::string last = raw;
    for (const Frame& f : frames) {
      if (f.wait_before > 0) co_await stage::wait(f.wait_before);
      // An item taken away or put in anew meanwhile is not ours to change.
      if (!slot || !item::shown(slot.get()) || item::sprite_name(slot.get()) != last) co_return;
      item::set_sprite(slot.get(), f.sprite);
      last = item::sprite_name(slot.get());
    }
    make_cooked(slot.get());
    if (raw == "pan-chicken" && after_patty > 0) co_await stage::wait(after_patty);
  }
}

void Level1_SCript::make_cooked(Object* slot) {
  if (has_drag(slot)) return;
  drag(slot);
  Scalebuttoneffect(slot);
}

// ---- bowls

Routine Level1_SCript::burger_bowl_btn() {
  co_await stage::wait(0.1f);
  Object* tmpl = need("Burger_Prefab");
  Object* holder = need("Burger_Container");
  if (!tmpl || !holder) co_return;
  Object* copy = copy_into(tmpl, holder);
  container1 = copy;
  if (Object* plate = item::first_empty(burger::kPlates)) {
    const std::string& bun = item::sprite_name(holder->child(0));
    for (int i = 0; i < plate->child_count(); ++i) {
      Object* slot = plate->child(i);
      if (item::sprite_name(slot) != bun) continue;
      item::set_renderer(copy, true);
      item::show(slot, true);
      tween::scale_to(slot, {.x = 1.0f, .y = 1.0f, .speed = 100.0f, .ease = stage::Ease::OutExpo});
    }
  }
  co_await stage::wait(0.1f);
  destroy_first_child("Burger_Container");
}

// The salad, sandwich and shawarma bowls: one scan, three rules.
struct Level1_SCript::BowlRule {
  float first_wait;
  const char* tag;
  std::vector<std::string> ready;  // sprite names the bowl acts on; the guard is the index + 1
  bool committed_only;             // a preview slot (sorting order -1) holds nothing yet
  int Level1_SCript::*guard;
  Routine (Level1_SCript::*change)(ObjectRef slot);
};

Routine Level1_SCript::burger_salad_btn1() {
  return advance_first_slot(
      {0.1f, "meat", {"1", "3"}, false, &Level1_SCript::counter1, &Level1_SCript::add_salad});
}

Routine Level1_SCript::sandwich_bowl_btn() {
  return advance_first_slot(
      {0.3f, "sandwich", {"6"}, true, &Level1_SCript::counter2, &Level1_SCript::finish_sandwich});
}

Routine Level1_SCript::shawarma_bowl_btn() {
  return advance_first_slot(
      {0.1f, "roll", {"8"}, true, &Level1_SCript::counter3, &Level1_SCript::wrap_shawarma});
}

Routine Level1_SCript::advance_first_slot(BowlRule rule) {
  co_await stage::wait(rule.first_wait);
  int& guard = this->*rule.guard;
  for (int i = 0;; ++i) {
    Object* plates = stage::find("Plates_Container");
    if (!plates || i >= plates->child_count()) break;
    Object* plate = plates->child(i);
    for (int j = 0; j < plate->child_count(); ++j) {
      Object* slot = plate->child(j);
      if (guard != 0 || !item::shown(slot) || slot->tag() != rule.tag) continue;
      if (rule.committed_only && item::sorting_order(slot) == -1) continue;
      int k = 0;
      while (k < static_cast<int>(rule.ready.size()) && rule.ready[k] != item::sprite_name(slot))
        ++k;
      if (k == static_cast<int>(rule.ready.size())) continue;
      co_await (this->*rule.change)(slot);
      guard = k + 1;
      break;  // on with the next plate
    }
  }
  guard = 0;
}

Routine Level1_SCript::add_salad(ObjectRef slot) {
  // A finished burger is made draggable by the per-frame check.
  item::set_sprite(slot.get(), item::sprite_name(slot.get()) == "1" ? "burger/2" : "burger/4");
  co_return;
}

Routine Level1_SCript::finish_sandwich(ObjectRef slot) {
  item::set_sprite(slot.get(), "burger/sandwich");
  if (!has_drag(slot.get())) {
    Scalebuttoneffect(slot);
    drag(slot);
  }
  co_return;
}

Routine Level1_SCript::wrap_shawarma(ObjectRef slot) {
  item::set_sprite(slot.get(), "burger/5");
  co_await stage::wait(0.2f);
  if (!slot) co_return;
  item::set_sprite(slot.get(), "burger/shuwarma");
  co_await stage::wait(0.1f);
  if (slot && !has_drag(slot.get())) {
    Scalebuttoneffect(slot);
    drag(slot);
  }
}

// ---- counter copies

void Level1_SCript::copy_once(const char* container, const char* tmpl, stage::Vec3 at) {
  Object* holder = need(container);
  if (!holder || holder->child_count() > 0) return;
  if (Object* copy = supply::copy_into(
          {.tmpl = tmpl, .holder = container, .place = supply::Place::WorldFirst, .at = at}))
    container1 = copy;
}

void Level1_SCript::double_bread_drag() {
  copy_once("Double_Bread_Container", "Double_Bread", {0.74f, -0.41f, 0});
}

void Level1_SCript::shawarma_drag() {
  copy_once("Baked_Shawarma_Container", "Baked_Shawarma_Bread", {1.68f, -0.42f, 0});
}
