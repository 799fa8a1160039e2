/*
 * Finds which ordered item of a bubble a held item serves, then carries out the serve.
 * open_item_under chooses the child indices to test, ordered_item_under returns the first that
 * fits, and serve and place_sparkle act on that match.
 */
#include "stations/common/Serving.h"

#include "stations/common/ItemState.h"

namespace serving {

Match ordered_item_under(const stage::Object* bubble, const std::vector<int>& indices,
                         const stage::Object* held, const stage::Vec3& p) {
  if (!bubble || !held) return {};
  for (int k : indices) {
    if (k < 0 || k >= bubble->child_count()) continue;
    stage::Object* ordered = bubble->child(k);
    if (ordered && !ordered->destroy_pending() && item::hits(ordered, p) &&
        item::sprite_name(held) == item::sprite_name(ordered))
      return {ordered, k};
  }
  return {};
}

Match open_item_under(const stage::Object* bubble, int a, const stage::Object* held,
                      const stage::Vec3& p) {
  if (!bubble || (a != 0 && a != 1)) return {};
  // Child 0 is the timer, so 3 children mean both items are open. Once one is gone, the other
  // stands at index 1 and {1} is enough.
  if (a == 1 && bubble->child_count() == 3) return ordered_item_under(bubble, {1, 2}, held, p);
  return ordered_item_under(bubble, {1}, held, p);
}

void serve(const Match& match, const char* sound) {
  if (!match) return;
  stage::destroy(match.item);
  if (sound) item::play(sound);
}

void place_sparkle(const char* particle, const Match& match) {
  stage::Object* fx = match ? stage::find(particle) : nullptr;
  if (!fx) return;
  // Only x and y are taken from the item; the effect keeps its own z and so its depth.
  const stage::Vec3 at = match.item->position();
  fx->set_position({at.x, at.y, fx->position().z});
}

}  // namespace serving
