#pragma once
// The burger kitchen played by pointer: buttons pressed, items dragged by their world position.
#include <string>

#include "frame/ScaleBtnEffect.h"
#include "stations/burger/Level1Drag.h"
#include "stations/common/ItemState.h"
#include "tests/stations/burger/burger_fixture.h"

namespace burger_test {

class KitchenScene : public BurgerScene {
 protected:
  // Child `i` of a pan or plate (or any holder) found by name.
  stage::Object* slot(const std::string& holder, int i) const { return h->find(holder)->child(i); }
  static bool shown(const stage::Object* o) { return item::shown(o); }
  static std::string sprite(const stage::Object* o) { return item::sprite_name(o); }
  static int order(const stage::Object* o) { return item::sorting_order(o); }
  static bool draggable(const stage::Object* o) { return o->get<Level1Drag>() != nullptr; }
  static bool pulsing(const stage::Object* o) { return o->get<ScaleBtnEffect>() != nullptr; }

  // The one shown pan slot of a pan, or null.
  stage::Object* pan_item(const std::string& pan) const {
    for (int i = 0; i < 3; ++i)
      if (shown(slot(pan, i))) return slot(pan, i);
    return nullptr;
  }
  // The first shown pan slot, in pan order, that shows this sprite ("002", "8", "10").
  stage::Object* cooked(const std::string& sprite_name) const;

  // Whole roads through the kitchen, by pointer. Each leaves the product on the plate named
  // (the first empty one), pulsing and draggable.
  void fry(const std::string& tray_item) {
    press_button(tray_item);
    h->seconds(1.6);
  }
  stage::Object* make_burger(const std::string& plate);
  stage::Object* make_sandwich(const std::string& plate);
  stage::Object* make_shawarma(const std::string& plate);
  stage::Object* make_juice();

  // Gives the open order's items these sprites ("burger/4", ...): item 1, then item 2.
  void order_sprites(const char* first, const char* second = nullptr) {
    item::set_sprite(bubble()->child(1), first);
    if (second) item::set_sprite(bubble()->child(2), second);
  }
  int leave_sounds() const { return h->audio_count(stage::AudioEvent::Kind::Play, "leave"); }
  int match_sounds() const { return h->audio_count(stage::AudioEvent::Kind::Play, "match"); }
};

}  // namespace burger_test
