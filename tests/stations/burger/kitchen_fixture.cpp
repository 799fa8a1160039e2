#include "tests/stations/burger/kitchen_fixture.h"

#include "stations/burger/KitchenNames.h"

namespace burger_test {

namespace {
// The drop zone over the juice machine's hopper, where the fruit bowl is dragged.
constexpr stage::Vec3 kDropZone{-4.295f, 2.05f, 0};
}  // namespace

stage::Object* KitchenScene::cooked(const std::string& sprite_name) const {
  for (const char* pan : burger::kPans)
    for (int i = 0; i < 3; ++i)
      if (shown(slot(pan, i)) && sprite(slot(pan, i)) == sprite_name) return slot(pan, i);
  return nullptr;
}

// One product's road: fry, carry what is cooked to its plate slot, finish it at its bowl.
struct KitchenScene::Road {
  const char* tray_item;
  const char* cooked_sprite;
  int slot;
  const char* bowl;
  double bowl_wait;
};

stage::Object* KitchenScene::make(const Road& road, const std::string& plate) {
  fry(road.tray_item);
  stage::Object* cooked_item = cooked(road.cooked_sprite);
  EXPECT_NE(cooked_item, nullptr) << road.cooked_sprite;
  if (!cooked_item) return nullptr;
  drag_item(cooked_item, slot(plate, road.slot)->position());
  press_button(road.bowl);
  h->seconds(road.bowl_wait);
  return slot(plate, road.slot);
}

stage::Object* KitchenScene::make_burger(const std::string& plate) {
  press_button("Bun_Bowl");
  h->seconds(0.15);
  stage::Object* burger = make({"pan-chicken", "002", 0, "Salad_Bowl", 0.15}, plate);
  h->step();  // the per-frame check makes the finished burger draggable
  return burger;
}

stage::Object* KitchenScene::make_sandwich(const std::string& plate) {
  return make({"bread", "10", 2, "Sandwich_Bowl", 0.35}, plate);
}

stage::Object* KitchenScene::make_shawarma(const std::string& plate) {
  return make({"7", "8", 1, "Shawarma_Bowl", 0.45}, plate);
}

stage::Object* KitchenScene::make_juice() {
  drag_item(h->find("Mango_Bowl"), kDropZone);
  h->seconds(3.2);  // the pour and the bowl's way back
  return made_by("Machine_Button", 1.3, "Glass_Container");
}

}  // namespace burger_test
