// Every level's kitchen, at every stand spot of every customer with every bubble shape: the
// order, the faces and their eyes, the buttons and the drop zones stay in sight, the bubble is
// drawn over the resting supplies and the coins, and everything to press or drag takes a
// finger all over its picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "stations/beach/BeachValues.h"
#include "stations/burger/BurgerValues.h"
#include "stations/desert/DesertValues.h"
#include "stations/iceland/IceValues.h"
#include "stations/pizza/PizzaValues.h"
#include "tests/stations/common/scene_layout.h"

namespace {

using stage::testing::Harness;

// The fruit bowl poured into the juice machine and a glass filled: the glass waits by the machine.
void pour_juice(Harness& h) {
  h.drag(h.find("Mango_Bowl")->position(), h.find_path("Juice_Machine/Drop_Zone")->position(), 10);
  h.seconds(4);
  h.tap("Machine_Button");
  h.seconds(3);
  EXPECT_EQ(h.find("Glass_Container")->child_count(), 1) << "no juice glass was made";
}

// A cup taken and popped: it waits by the popcorn machine.
void pop_corn(Harness& h, const char* cups) {
  h.tap(cups);
  h.seconds(1);
  h.tap("Pop_Machine_Button");
  h.seconds(3);
  EXPECT_EQ(h.find("Pop_Corn_Container")->child_count(), 1) << "no popcorn cup was made";
}

// One ice-land drink line run to its end: the finished drink waits, pulsing, under its machine.
void brew(Harness& h, const char* cups, const char* jar, const char* jar_zone, const char* second,
          const char* second_zone, const char* button, const char* lever, const char* drink) {
  h.tap(cups);
  h.seconds(0.5);
  h.drag(h.find(jar)->position(), h.find_path(jar_zone)->position(), 10);
  h.seconds(4);
  h.drag(h.find(second)->position(), h.find_path(second_zone)->position(), 10);
  h.seconds(4);
  h.tap(button);
  h.seconds(0.5);
  h.tap(lever);
  h.seconds(2);
  EXPECT_TRUE(h.find(drink)->get<stage::SpriteRenderer>()->enabled()) << drink << " was not made";
}

struct Level {
  const char* name;
  int scene;
  const station::StationValues& (*values)();
  float customer_y;                    // where the customers stand, and their coins land from
  std::vector<std::string> draggable;  // besides what the kitchen made draggable while playing
  std::vector<layout_test::KitchenSpots::DropZone> drop_zones;
  void (*play)(Harness&);  // brings out what the machines make
};

const Level kLevels[] = {
    {"burger",
     4,
     &burger::values,
     -0.4f,
     {"Mango_Bowl"},
     {{"Drop_Zone", "Mango_Bowl"}},
     &pour_juice},
    {"beach",
     5,
     &beach::values,
     -0.4f,
     {"Mango_Bowl", "Spoon"},
     {{"Drop_Zone", "Mango_Bowl"}},
     [](Harness& h) {
       pour_juice(h);
       pop_corn(h, "Cup_Button");
     }},
    {"desert",
     6,
     &desert::values,
     -0.4f,
     {"Mango_Bowl", "Spoon"},
     {{"Drop_Zone", "Mango_Bowl"}},
     [](Harness& h) {
       pour_juice(h);
       pop_corn(h, "Cup_Stack");
     }},
    {"pizza",
     7,
     &pizza::values,
     -0.4f,
     {"Pizza_Plate1", "Pizza_Plate2", "N_Plate1"},
     {{"Pizza_Rect", ""}, {"Dust_Bin_Rect", ""}},
     [](Harness& h) {
       h.tap("Coke_Machine_Button");
       h.seconds(2);
       EXPECT_EQ(h.find("Coke_Container")->child_count(), 1) << "no cola cup was poured";
     }},
    {"ice land",
     8,
     &iceland::values,
     0.2f,
     {"Coffee_Jar", "Coffee_Jar1", "Water_Glass", "Milk"},
     {{"Coffee_Jar_Indication", "Coffee_Jar"},
      {"Coffee_Jar_Indication1", "Coffee_Jar1"},
      {"Water_Glass_Indication", "Water_Glass"},
      {"Milk_Indication", "Milk"}},
     [](Harness& h) {
       brew(h, "Cups1", "Coffee_Jar", "Coffee_Jar_Indication", "Water_Glass",
            "Water_Glass_Indication", "Machine1_Button", "Machine1_Lever", "Coffee1");
       brew(h, "Cups2", "Coffee_Jar1", "Coffee_Jar_Indication1", "Milk", "Milk_Indication",
            "Machine2_Button", "Machine2_Lever", "Coffee2");
     }},
};

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

TEST(KitchenLayout, EveryLevelKeepsOrdersFacesButtonsAndDropZonesInSight) {
  for (const Level& level : kLevels) {
    SCOPED_TRACE(level.name);
    const station::StationValues& v = level.values();
    layout_test::SceneRules rules;
    rules.scene = level.scene;
    layout_test::KitchenSpots k;
    k.stand_min = v.stand_min;
    k.stand_max = v.stand_max;
    for (const auto& at : v.bubble_position) k.bubble_offset.emplace_back(at.x, at.y);
    k.draggable = level.draggable;
    k.drop_zones = level.drop_zones;
    k.prepare = level.play;
    rules.kitchen = k;
    layout_test::CoinSpots coins;
    coins.sprites = {v.small_coin.sprite, v.big_coin.sprite};
    coins.stand_min = v.stand_min;
    coins.stand_max = v.stand_max;
    coins.customer_y = level.customer_y;
    coins.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
    rules.coins = coins;
    const auto faults = layout_test::kitchen_faults(rules);
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
}

// The fruit bowl, tilted at its pour point, stays on the stage and below the advert banner.
TEST(KitchenLayout, TheFruitBowlStaysBelowTheBannerWhileItPours) {
  for (int scene : {4, 5, 6}) {
    SCOPED_TRACE(scene);
    Harness h;
    ASSERT_TRUE(h.load_scene(scene));
    h.step();
    stage::Object* bowl = h.find("Mango_Bowl");
    ASSERT_TRUE(h.drag(bowl->position(), h.find_path("Juice_Machine/Drop_Zone")->position(), 10));
    float top = -100, left = 100, right = -100, turned = 0;
    for (int frame = 0; frame < 120; ++frame) {  // the turn, the pour, the turn back
      h.step();
      turned = std::max(turned, bowl->euler().z);
      for (stage::Object* part : {bowl, bowl->child(0), bowl->child(1), bowl->child(2)}) {
        auto b = part->get<stage::SpriteRenderer>()->bounds();
        ASSERT_TRUE(b.has_value());
        top = std::max(top, b->max.y);
        left = std::min(left, b->min.x);
        right = std::max(right, b->max.x);
      }
    }
    EXPECT_GT(turned, 70);         // it did turn to pour
    EXPECT_LT(top, 3.6f - 0.72f);  // the banner takes the top tenth of the stage
    EXPECT_GT(left, -6.4f);
    EXPECT_LT(right, 6.4f);
  }
}

}  // namespace
