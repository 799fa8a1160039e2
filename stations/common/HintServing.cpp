/*
 * Picks the ordered item that a held item serves, then carries out that serve. first_serve tries
 * the bubble's items through matches and returns a Served, which serve uses to find the object to
 * destroy. Ordered items start at index 1, so a child count of 3 means two are left and 2 means
 * one.
 */
#include "stations/common/HintServing.h"

#include <string>

#include "frame/GameManager.h"
#include "stations/common/ItemState.h"

namespace hint_serving {

namespace {

bool same_sprite(const stage::Object* a, const stage::Object* b) {
  return a && b && item::sprite_name(a) == item::sprite_name(b);
}

}  // namespace

bool matches(const stage::Object* bubble, int g, int k, const stage::Object* held,
             const stage::Vec3& p, Look look) {
  stage::Object* ordered = bubble ? bubble->child(g) : nullptr;
  stage::Object* kind = ordered ? ordered->child(k) : nullptr;
  // An ordered item already marked for destruction is passed over, so it cannot be served a second
  // time.
  if (!kind || ordered->destroy_pending() || !item::hits(kind, p)) return false;
  if (look == Look::Sprite) return same_sprite(held, kind);
  return same_sprite(held->child(1), kind->child(1)) && same_sprite(held->child(2), kind->child(2));
}

Served first_serve(const Order& o, const stage::Object* held, const stage::Vec3& p, Look look,
                   int hint, const char* here) {
  if (!o.bubble || !held || o.bubble->child_count() < 2 || (o.a != 0 && o.a != 1)) return {};
  const int n = o.bubble->child_count();
  auto test = [&](int g, int k) { return matches(o.bubble, g, k, held, p, look); };
  if (o.a == 0) return test(1, o.order) ? Served{1, false} : Served{};
  if (look == Look::Sprite) {
    if (test(1, o.order)) return {1, false};
    if (test(1, o.order1)) return {1, true};
    stage::log_debug(std::to_string(n));
    if (n == 3 && test(2, o.order1)) return {2, true};
    return {};
  }
  // With hint 3 and three children, index 1 is tested as the first kind. If the first item goes,
  // the count 2 differs from 3 and index 1 is tested as the second kind. If the second goes, the
  // hint becomes 2, equals the count, and index 1 is still the first kind.
  if (n == hint) {
    if (test(1, o.order)) {
      if (here) stage::log_debug(here);
      return {1, false};
    }
  } else if (test(1, o.order1)) {
    return {1, true};
  }
  if (n == 3 && test(2, o.order1)) return {2, true};
  return {};
}

void serve(const Served& s, const Order& o, stage::Object* held,
           const std::function<void()>& after_remove, const char* sound) {
  if (!s || !o.bubble) return;
  stage::destroy(held);
  stage::destroy(o.bubble->child(s.item));
  if (after_remove) after_remove();
  if (s.hint) {
    GameManager::Instance().a = 2;
    GameManager::Instance().b = 2;
  }
  item::play(sound);
}

}  // namespace hint_serving
