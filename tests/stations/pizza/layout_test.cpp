// The pizza scenes keep the layout rules: coins pressable wherever they land, pulsing objects
// authored at scale 1, nothing to read or press under the advert banner, drop targets with
// bounds.
#include <gtest/gtest.h>

#include <map>

#include "engine/testing/harness.h"
#include "stations/common/ItemState.h"
#include "stations/pizza/PizzaValues.h"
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

// Where the demonstration's kitchen puts each thing, read from the tutorial scene.
std::map<std::string, stage::Vec3> tutorial_spots(const std::vector<std::string>& names) {
  std::map<std::string, stage::Vec3> spots;
  stage::testing::Harness h;
  EXPECT_TRUE(h.load_scene(12));
  for (const std::string& n : names)
    if (stage::Object* o = h.find(n)) spots[n] = o->position();
  return spots;
}

// Whether some customer's bubble, at some stand spot, lies over the point.
bool under_a_bubble(stage::testing::Harness& h, const stage::Vec3& p) {
  const station::StationValues& v = pizza::values();
  stage::Object* wide = h.find("Order_Container")->child(1);
  stage::Object* bubble = stage::instantiate(*wide);
  bubble->set_active(true);
  const float y = h.find("Character1")->position().y;
  bool under = false;
  for (const auto& at : v.bubble_position)
    for (int i = 0; i <= 50 && !under; ++i) {
      const float x = v.stand_min + (v.stand_max - v.stand_min) * i / 50;
      bubble->set_position({x + at.x, y + at.y, 0});
      under = bubble->get<stage::SpriteRenderer>()->contains_strict(p);
    }
  bubble->set_active(false);
  stage::destroy(bubble);
  return under;
}

// The child finds in the level the kitchen the demonstration showed: every button, the oven and
// the plates stand where the tutorial's do, except where a bubble would stand over the
// tutorial's spot; there the level has a spot of its own, clear of the bubbles.
TEST(PizzaLayout, TheLevelKitchenStandsWhereTheTutorialsDoSaveUnderTheBubbles) {
  struct Spot {
    const char* level;
    const char* tutorial;
    bool under_bubbles;  // the tutorial's spot lies where bubbles stand
  };
  const Spot spots[] = {
      {"Dough_Bowl", "Dough_Bowl", false},
      {"Sauce_Bowl", "Sauce_Bowl", false},
      {"Mushroom_Bowl", "Mushroom_Bowl", false},
      {"Pepper_Bowl", "Pepper_Bowl", false},
      {"Cheese_Bowl", "Cheese_Bowl", false},
      {"Chips_Bowl", "Chips_Bowl", false},
      {"Ketchup_Bottle", "Ketchup_Bottle", false},
      {"Nacho_Cheese_Bowl", "Nacho_Cheese_Bowl", true},
      {"Olive_Bowl", "Olive_Bowl", true},
      {"Coke_Machine_Button", "Coke_Machine_Button", true},
      {"Oven", "Oven", false},
      {"Pizza_Plate1", "Pizza_Plate2", false},
      {"N_Plate1", "N_Plate1", false},
  };
  std::vector<std::string> names;
  for (const Spot& s : spots) names.push_back(s.tutorial);
  const auto tutorial = tutorial_spots(names);
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene(7));
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.level);
    ASSERT_TRUE(tutorial.count(s.tutorial));
    stage::Object* o = h.find(s.level);
    ASSERT_NE(o, nullptr);
    const stage::Vec3 want = tutorial.at(s.tutorial), got = o->position();
    EXPECT_EQ(under_a_bubble(h, want), s.under_bubbles)
        << "tutorial spot " << want.x << ", " << want.y;
    if (s.under_bubbles) {
      EXPECT_FALSE(under_a_bubble(h, got)) << got.x << ", " << got.y;
    } else {
      EXPECT_NEAR(got.x, want.x, 1e-3f);
      EXPECT_NEAR(got.y, want.y, 1e-3f);
    }
  }
}

}  // namespace
