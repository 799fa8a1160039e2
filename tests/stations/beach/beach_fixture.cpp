#include "tests/stations/beach/beach_fixture.h"

namespace beach_test {

namespace {
int flavour_index(const char* f) {
  return f[2] - '1';
}
}  // namespace

stage::Object* BeachScene::make_juice() {
  drag_item(h->find("Mango_Bowl"), kDropZone);
  h->seconds(3.2);  // the pour and the bowl's way back
  press_button("Machine_Button");
  h->seconds(1.3);
  return only_child("Glass_Container");
}

stage::Object* BeachScene::make_popcorn() {
  press_button("Cup_Button");
  h->seconds(0.5);
  press_button("Pop_Machine_Button");
  h->seconds(1.8);
  return only_child("Pop_Corn_Container");
}

stage::Object* BeachScene::make_ice_cream(const char* first, const char* second) {
  h->seconds(1.1);  // a fresh glass has bounced in
  spoon_through({kBowlAt[flavour_index(first)], kGlassArea});
  spoon_through({kBowlAt[flavour_index(second)], kGlassArea});
  h->step();  // the per-frame check makes the full glass draggable
  return only_child("Glass1_Container");
}

}  // namespace beach_test
