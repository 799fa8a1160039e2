#pragma once
// The burger kitchen played by pointer: buttons pressed, items dragged by their world position.
#include <string>

#include "tests/stations/burger/burger_fixture.h"

namespace burger_test {

class KitchenScene : public BurgerScene {
 protected:
  // Child `i` of a pan or plate (or any holder) found by name.
  stage::Object* slot(const std::string& holder, int i) const { return part(holder, {i}); }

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
  struct Road;
  stage::Object* make(const Road& road, const std::string& plate);
  stage::Object* make_burger(const std::string& plate);
  stage::Object* make_sandwich(const std::string& plate);
  stage::Object* make_shawarma(const std::string& plate);
  stage::Object* make_juice();

  int leave_sounds() const { return sounds("leave"); }
  int match_sounds() const { return sounds("match"); }
};

}  // namespace burger_test
