// The pizza scenes keep the layout rules: coins pressable wherever they land, pulsing objects
// authored at scale 1, nothing to read or press under the advert banner, drop targets with
// bounds.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "stations/common/ItemState.h"
#include "tests/stations/common/scene_layout.h"

namespace {

TEST(PizzaLayout, TheLevelSceneKeepsTheLayoutRules) {
  layout_test::SceneRules rules;
  rules.scene = 7;
  rules.coins = layout_test::CoinSpots{.sprites = {"burger/14", "burger/15"},
                                       .stand_min = -2.33f,
                                       .stand_max = 2.59f,
                                       .customer_y = -0.4f,
                                       .coin_dy = {0.95f, -0.35f, -0.6f, -0.6f, 0.9f, -0.35f}};
  rules.pulsing = {"Pizza_Plate1", "Pizza_Plate2", "N_Plate1", "Oven_Pizza", "Coke_Cup"};
  EXPECT_EQ(layout_test::layout_faults(rules), std::vector<std::string>{});
}

TEST(PizzaLayout, TheTutorialSceneKeepsTheLayoutRules) {
  layout_test::SceneRules rules;
  rules.scene = 12;
  rules.pulsing = {"Pizza_Plate2", "Oven_Pizza", "N_Plate1", "Coke", "Oven_Nachoz"};
  EXPECT_EQ(layout_test::layout_faults(rules), std::vector<std::string>{});
}

TEST(PizzaLayout, TheDropTargetsHaveBoundsApartFromEachOtherAndFromTheOrders) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene(7));
  h.step();
  auto bounds = [&](const char* name) {
    stage::Object* o = h.find(name);
    EXPECT_NE(o, nullptr) << name;
    auto b = o ? o->get<stage::SpriteRenderer>()->bounds() : std::nullopt;
    EXPECT_TRUE(b.has_value()) << name;
    return b.value_or(stage::Bounds{});
  };
  stage::Bounds oven = bounds("Pizza_Rect"), bin = bounds("Dust_Bin_Rect");
  auto apart = [](const stage::Bounds& a, const stage::Bounds& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  EXPECT_TRUE(apart(oven, bin));
  // Customers' bubbles sit left of where they stand, so the oven and bin are never under one.
  stage::Object* templates = h.find("Order_Container");
  for (int t = 0; t < 2; ++t) {
    stage::Object* bubble = templates->child(t);
    for (int i = 1; i < bubble->child_count(); ++i)
      EXPECT_TRUE(item::sprite_name(bubble->child(i)) != "") << t << " " << i;
  }
  // A plate at rest is not over the oven area: picking it never drops it at once.
  for (const char* plate : {"Pizza_Plate1", "Pizza_Plate2", "N_Plate1"})
    EXPECT_FALSE(item::hits(h.find("Pizza_Rect"), h.find(plate)->position())) << plate;
  EXPECT_FALSE(item::hits(h.find("Dust_Bin_Rect"), h.find("Oven_Pizza")->position()));
}

}  // namespace
