// The kitchen's layout in scene 4: drop targets apart, buttons on screen and clear of each
// other, the fruit bowl's drop zone away from where the bowl rests.
#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Bounds;
using stage::Object;

namespace {

// Strict comparisons, so boxes that only share an edge do not overlap: one ending at x = 1 and one
// starting at x = 1 give 1 < 1, false.
bool overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The whole box must lie within 12.8 by 7.2 units centred on the origin; touching the border still
// counts as inside.
bool on_screen(const Bounds& b) {
  return b.min.x >= -6.4f && b.max.x <= 6.4f && b.min.y >= -3.6f && b.max.y <= 3.6f;
}

// Both results are dereferenced unchecked, so the object needs a SpriteRenderer whose bounds()
// holds a value.
Bounds bounds(const Object* o) {
  return *o->get<stage::SpriteRenderer>()->bounds();
}

TEST_F(KitchenScene, PlateSlotsOfDifferentPlatesNeverOverlap) {
  const char* plates[] = {"Burger_Plate", "Bread_Plate", "Shawarma_Plate", "Extra_Plate"};
  std::vector<std::pair<int, Bounds>> slots;
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < 3; ++i) {
      Object* s = slot(plates[p], i);
      // Plate slots rest at scale 0, where the box would shrink to a point and hide how far the
      // sprite reaches.
      s->set_local_scale({1, 1, 1});
      // Every sprite a slot can show, finished products included.
      for (const char* path : {"burger/4", "burger/sandwich", "burger/shuwarma", "burger/6"}) {
        item::set_sprite(s, path);
        // The box is taken right after each sprite change, giving 4 plates x 3 slots x 4 sprites =
        // 48 entries tagged with their plate, since slots of one plate may overlap.
        slots.push_back({p, bounds(s)});
      }
    }
  for (const auto& [p, a] : slots)
    for (const auto& [q, b] : slots)
      if (p != q) {
        EXPECT_FALSE(overlap(a, b)) << plates[p] << " " << plates[q];
      }
}

TEST_F(KitchenScene, ButtonsAndItemsArePressableOnScreenAndApart) {
  std::vector<std::string> names = {"pan-chicken",   "7",
                                    "bread",         "Bun_Bowl",
                                    "Salad_Bowl",    "Sandwich_Bowl",
                                    "Shawarma_Bowl", "Machine_Button",
                                    "Mango_Bowl",    "Home_Button"};
  for (const char* pan : {"Petty_Pan", "Bread_Pan", "Shawarma_Pan", "Extra_Pan"})
    names.push_back(h->find(pan)->child(0)->name());
  for (const char* plate : {"Burger_Plate", "Bread_Plate", "Shawarma_Plate", "Extra_Plate"}) {
    slot(plate, 0)->set_local_scale({1, 1, 1});
    names.push_back(slot(plate, 0)->name());
  }
  for (size_t i = 0; i < names.size(); ++i) {
    Bounds a = bounds(h->find(names[i]));
    EXPECT_TRUE(on_screen(a)) << names[i];
    // Starting at i + 1 tests each pair once and keeps an item from being compared with itself.
    for (size_t j = i + 1; j < names.size(); ++j)
      EXPECT_FALSE(overlap(a, bounds(h->find(names[j])))) << names[i] << " " << names[j];
  }
}

TEST_F(KitchenScene, TheDropZoneLiesAboveTheMachineClearOfTheBowlAndTheGlass) {
  Object* zone = level->m_ind.get();
  ASSERT_NE(zone, nullptr);
  EXPECT_FALSE(zone->active_self());
  zone->set_active(true);
  // This checks the bowl's centre point, not its whole box.
  EXPECT_FALSE(item::hits(zone, h->find("Mango_Bowl")->position()));
  EXPECT_FALSE(item::hits(zone, {-4.295f, 0.301f, 0}));
  EXPECT_TRUE(on_screen(bounds(zone)));
}

}  // namespace
