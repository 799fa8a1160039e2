/*
 * Shows the ordered kinds in a customer's bubble and finds which ordered item a held item serves.
 * servable first checks that the order is open; then plain_item_under or ice_glass_under tests the
 * position and the look and returns a Match, which serve carries out. The ice-cream tests also
 * depend on the hints in GameManager, which reset_hint sets to 3 and a serve of the second ordered
 * item sets to 2.
 */
#include "stations/common/KindBubble.h"

#include <string>

#include "frame/GameManager.h"
#include "stations/common/ItemState.h"

namespace kind {

void reset_hint() {
  GameManager::Instance().a = 3;
  GameManager::Instance().b = 3;
}

void set_hint() {
  GameManager::Instance().a = 2;
  GameManager::Instance().b = 2;
}

stage::Object* show_kind(stage::Object* bubble, int g, int k) {
  stage::Object* item = bubble ? bubble->child(g) : nullptr;
  stage::Object* kind = item ? item->child(k) : nullptr;
  if (kind) kind->set_active(true);
  return kind;
}

int draw_flavours(stage::Object* ice_cream, const std::vector<stage::SpriteRef>& flavours) {
  if (!ice_cream || flavours.empty()) return -1;
  int drawn = -1;
  for (int slot = 1; slot <= 2; ++slot) {
    // The slots are drawn independently, so both can get the same flavour. Only the draw for slot
    // 2 is returned.
    drawn = stage::random().range(0, static_cast<int>(flavours.size()));
    if (auto* r =
            ice_cream->child(slot) ? ice_cream->child(slot)->get<stage::SpriteRenderer>() : nullptr)
      r->sprite = flavours[drawn];
  }
  return drawn;
}

stage::Object* hit(const stage::Object* bubble, int g, int k, const stage::Vec3& p) {
  if (!bubble || g < 0 || g >= bubble->child_count()) return nullptr;
  stage::Object* item = bubble->child(g);
  // Checks the indices before reaching for a child, and skips an item that is already being
  // destroyed, so one item is not served twice.
  if (!item || item->destroy_pending() || k < 0 || k >= item->child_count()) return nullptr;
  stage::Object* kind = item->child(k);
  return kind && kind->active_in_hierarchy() && item::hits(kind, p) ? kind : nullptr;
}

bool same_sprite(const stage::Object* held, const stage::Object* kind_object) {
  const std::string& name = item::sprite_name(held);
  // Two objects without a renderer both give an empty name, so an empty name must not count as a
  // match.
  return !name.empty() && name == item::sprite_name(kind_object);
}

bool same_scoops(const stage::Object* glass, const stage::Object* kind_object) {
  if (!glass || !kind_object || glass->child_count() < 3 || kind_object->child_count() < 3)
    return false;
  // The order of the scoops matters: a glass with 001 then 002 does not match an order of 002 then
  // 001.
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string& name = item::sprite_name(glass->child(slot));
    if (name.empty() || name != item::sprite_name(kind_object->child(slot))) return false;
  }
  return true;
}

const stage::Object* servable(const stage::Object* customer, int a) {
  // The customer must have exactly two children, the second being the bubble, and the bubble must
  // hold at least one ordered item besides its child 0.
  if (!customer || customer->child_count() != 2 || (a != 0 && a != 1)) return nullptr;
  const stage::Object* bubble = customer->child(1);
  return bubble->child_count() >= 2 ? bubble : nullptr;
}

namespace {

void say(const char* line) {
  if (line) stage::log_debug(line);
}

}  // namespace

Match plain_item_under(const OpenOrder& o, const stage::Object* held, const stage::Vec3& p,
                       bool first_test, const PlainLog& log, const stage::Object* customer) {
  if (!o.bubble || !held) return {};
  // Every test runs and writes its lines, also after one has matched; the first match is the
  // one served.
  Match found;
  // The hit line is written as soon as the position is over the kind object, even when the sprites
  // then differ.
  auto test = [&](int g, int k, bool hint, const char* hit_line, const char* match_line) {
    stage::Object* kind = hit(o.bubble, g, k, p);
    if (!kind) return;
    say(hit_line);
    if (!same_sprite(held, kind)) return;
    say(match_line);
    if (!found) found = Match{o.bubble->child(g), g, hint};
  };
  if (o.a == 0) {
    test(1, o.order, false, nullptr, nullptr);
    return found;
  }
  if (o.a != 1) return {};
  say(log.entry);
  if (first_test) test(1, o.order, false, log.hit, log.match);
  // Index 1 is tried under the second kind too, since the second ordered item moves there once the
  // first is gone.
  test(1, o.order1, true, log.hit, log.match);
  if (log.customer_children && customer) stage::log_debug(std::to_string(customer->child_count()));
  if (o.bubble->child_count() != 3) return found;
  say(log.third_entry);
  test(2, o.order1, true, log.third_hit, log.third_match);
  return found;
}

Match ice_glass_under(const OpenOrder& o, int hint, const stage::Object* glass,
                      const stage::Vec3& p) {
  if (!o.bubble || !glass) return {};
  auto test = [&](int g, int k, bool sets_hint) {
    stage::Object* kind = hit(o.bubble, g, k, p);
    return kind && same_scoops(glass, kind) ? Match{o.bubble->child(g), g, sets_hint} : Match{};
  };
  if (o.a == 0) return test(1, o.order, false);
  if (o.a != 1) return {};
  int n = o.bubble->child_count();
  // The hint tells which item is at index 1. Two children with hint 3 mean the first was served,
  // so the second kind is tested; two children with hint 2 mean the second was served, so the
  // first kind is tested.
  Match first = n == hint ? test(1, o.order, false) : test(1, o.order1, true);
  if (first) return first;
  return n == 3 ? test(2, o.order1, true) : Match{};
}

int hint_of(int holder) {
  // Holder 0 reads a, and any other number reads b.
  return holder == 0 ? GameManager::Instance().a : GameManager::Instance().b;
}

void serve(const Match& m, stage::Object* held, const char* sound) {
  if (!m) return;
  if (held) stage::destroy(held);
  stage::destroy(m.item);
  // Sets the hints of both glasses, whichever item was held, because both are tested against the
  // same bubble.
  if (m.sets_hint) set_hint();
  if (sound) item::play(sound);
}

}  // namespace kind
