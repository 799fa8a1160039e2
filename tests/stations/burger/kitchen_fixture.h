#pragma once
// The burger kitchen played by pointer: buttons pressed, items dragged by their world position.
#include <string>

#include "frame/ScaleBtnEffect.h"
#include "stations/burger/Level1Drag.h"
#include "stations/common/ItemState.h"
#include "tests/stations/burger/burger_fixture.h"

namespace burger_test {

// A button's message arrives once its scale-up (0.05 s of real time) is over.
inline constexpr int kMessageFrames = 3;

class KitchenScene : public BurgerScene {
 protected:
  // Child `i` of a pan or plate (or any holder) found by name.
  stage::Object* slot(const std::string& holder, int i) const { return h->find(holder)->child(i); }
  static bool shown(const stage::Object* o) { return item::shown(o); }
  static std::string sprite(const stage::Object* o) { return item::sprite_name(o); }
  static int order(const stage::Object* o) { return item::sorting_order(o); }
  static bool draggable(const stage::Object* o) { return o->get<Level1Drag>() != nullptr; }
  static bool pulsing(const stage::Object* o) { return o->get<ScaleBtnEffect>() != nullptr; }

  // Presses a button by pointer and steps until its message has arrived. A button takes no
  // press during the pause after its last one, so this first waits for that to end.
  void press_button(const std::string& name) {
    auto* b = h->get<SpriteButton>(name);
    ASSERT_NE(b, nullptr) << name;
    for (int i = 0; i < 60 && b->button_down(); ++i) h->step();
    ASSERT_TRUE(h->tap(name)) << name;
    h->step(kMessageFrames - 1);
  }
  // Drags an item from its world position to a world point, in `frames` moves, and lets go.
  void drag_item(stage::Object* o, const stage::Vec3& to, int frames = 10, bool let_go = true) {
    ASSERT_TRUE(h->drag(o->position(), to, frames, let_go));
  }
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
