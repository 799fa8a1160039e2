#include "stations/common/KindBubble.h"

namespace kinds {

stage::Object* show(stage::Object* ordered_item, int kind) {
  stage::Object* o = ordered_item ? ordered_item->child(kind) : nullptr;
  if (!o) {
    stage::log_warning("order bubble: no kind object " + std::to_string(kind));
    return nullptr;
  }
  o->set_active(true);
  return o;
}

void draw_look(stage::Object* o, const std::vector<stage::SpriteRef>& looks, int& last) {
  last = stage::random().range(0, 4);
  auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
  if (r && last < static_cast<int>(looks.size())) r->sprite = looks[last];
}

void draw_scoops(stage::Object* ice_cream, const std::vector<stage::SpriteRef>& looks, int& last) {
  if (!ice_cream) return;
  draw_look(ice_cream->child(1), looks, last);
  draw_look(ice_cream->child(2), looks, last);
}

}  // namespace kinds
