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

stage::Object* KitchenScene::make_burger(const std::string& plate) {
  press_button("Bun_Bowl");
  h->seconds(0.15);
  fry("pan-chicken");
  stage::Object* patty = cooked("002");
  EXPECT_NE(patty, nullptr);
  if (!patty) return nullptr;
  drag_item(patty, slot(plate, 0)->position());
  press_button("Salad_Bowl");
  h->seconds(0.15);
  h->step();  // the per-frame check makes the finished burger draggable
  return slot(plate, 0);
}

stage::Object* KitchenScene::make_sandwich(const std::string& plate) {
  fry("bread");
  stage::Object* bread = cooked("10");
  EXPECT_NE(bread, nullptr);
  if (!bread) return nullptr;
  drag_item(bread, slot(plate, 2)->position());
  press_button("Sandwich_Bowl");
  h->seconds(0.35);
  return slot(plate, 2);
}

stage::Object* KitchenScene::make_shawarma(const std::string& plate) {
  fry("7");
  stage::Object* meat = cooked("8");
  EXPECT_NE(meat, nullptr);
  if (!meat) return nullptr;
  drag_item(meat, slot(plate, 1)->position());
  press_button("Shawarma_Bowl");
  h->seconds(0.45);
  return slot(plate, 1);
}

stage::Object* KitchenScene::make_juice() {
  drag_item(h->find("Mango_Bowl"), kDropZone);
  h->seconds(3.2);  // the pour and the bowl's way back
  return made_by("Machine_Button", 1.3, "Glass_Container");
}

}  // namespace burger_test
