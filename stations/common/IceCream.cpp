#include "stations/common/IceCream.h"

#include <string>

#include "stations/common/ItemState.h"
#include "stations/common/StationLevel.h"

namespace ice_cream {

namespace {

namespace tween = stage::tween;

std::string bowl_name(int i) {
  return "Ice_Bowl" + std::to_string(i + 1);
}
std::string bowl_area(int i) {
  return "Ice" + std::to_string(i + 1) + "_Rect";
}
std::string glass_area(int i) {
  return "Glass" + std::to_string(i + 1) + "_Rect";
}

bool empty_spoon(const stage::Object* spoon) {
  for (int i = 0; i < kBowls; ++i)
    if (item::shown(spoon->child(i))) return false;
  return true;
}

// The one glass a holder holds, or null.
stage::Object* glass_in(int i) {
  stage::Object* holder = stage::find(kGlassHolders[i]);
  return holder && holder->child_count() == 1 ? holder->child(0) : nullptr;
}

const char* scoop_sprite(const std::string& tag) {
  if (tag == "001") return "beach/001";
  if (tag == "002") return "beach/002";
  if (tag == "003") return "beach/003";
  if (tag == "004") return "beach/004";
  return nullptr;  // a scoop of another tag never goes into a glass
}

}  // namespace

void ready_check(StationLevel& level) {
  stage::Object* glass = glass_in(0);
  if (!glass || !item::shown(glass->child(1)) || !item::shown(glass->child(2)) ||
      level.has_drag(glass))
    return;
  level.Scalebuttoneffect(glass);
  level.drag(glass);
}

void refill_check(StationLevel& level, const supply::CopySpec& spec) {
  stage::Object* glass = supply::refill_if_empty(spec);
  if (!glass) return;
  level.container1 = glass;
  tween::scale_to(glass, {.x = 1.0f, .y = 1.0f, .time = 1.0f, .ease = stage::Ease::OutBounce});
}

bool is_spoon(const stage::Object* held) {
  return held && held->name() == kSpoon;
}

int glass_index(const stage::Object* held) {
  for (int i = 0; i < kGlasses; ++i) {
    stage::Object* glass = glass_in(i);
    if (glass && held && glass->name() == held->name()) return i;
  }
  return -1;
}

void scoop(stage::Object* spoon, const stage::Vec3& p,
           const std::function<void(const char*)>& later) {
  if (!is_spoon(spoon)) return;
  for (int b = 0; b < kBowls; ++b) {
    stage::Object* bowl = stage::find(bowl_name(b));
    if (!bowl || !item::hits(stage::find(bowl_area(b)), p) || !empty_spoon(spoon)) continue;
    for (int i = 0; i < spoon->child_count(); ++i) {
      if (spoon->child(i)->tag() != bowl->tag()) continue;
      item::show(spoon->child(i), true);
      item::show(bowl->child(0), true);
      if (later) later(kHideHighlight[b]);
    }
  }
}

void fill_glasses(stage::Object* spoon, const stage::Vec3& p) {
  if (!is_spoon(spoon)) return;
  for (int g = 0; g < kGlasses; ++g) {
    stage::Object* glass = glass_in(g);
    if (!glass || !item::hits(stage::find(glass_area(g)), p)) continue;
    for (int i = 0; i < spoon->child_count(); ++i) {
      stage::Object* scoop = spoon->child(i);
      const char* sprite = scoop_sprite(scoop->tag());
      if (!item::shown(scoop) || !sprite) continue;
      stage::Object* slot1 = glass->child(1);
      stage::Object* slot2 = glass->child(2);
      stage::Object* slot = !item::shown(slot1) ? slot1 : !item::shown(slot2) ? slot2 : nullptr;
      if (!slot) continue;  // a full glass: the scoop stays on the spoon
      item::set_sprite(slot, sprite);
      item::show(slot, true);
      item::show(scoop, false);
    }
  }
}

void empty_at_bin(stage::Object* spoon, const stage::Vec3& p) {
  if (!is_spoon(spoon) || !item::hits(stage::find(kDustBin), p)) return;
  for (int i = 0; i < kBowls; ++i) item::show(spoon->child(i), false);
}

bool throw_at_bin(stage::Object* glass, const stage::Vec3& p) {
  if (glass_index(glass) < 0 || !item::hits(stage::find(kDustBin), p)) return false;
  stage::destroy(glass);
  return true;
}

void hide_highlight(int bowl) {
  if (stage::Object* b = stage::find(bowl_name(bowl))) item::show(b->child(0), false);
}

}  // namespace ice_cream
