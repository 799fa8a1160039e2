// The ice-land scenes keep the layout rules of every station's scenes; coins stay pressable
// with every item of both lines draggable, and the drop targets lie clear of their items.
#include "engine/input/physics.h"
#include "stations/iceland/IceValues.h"
#include "tests/stations/common/scene_layout.h"
#include "tests/stations/iceland/ice_fixture.h"

using ice_test::IceScene;
using stage::Object;
using stage::Vec3;

namespace {

constexpr float kBannerBottom = 3.6f - 0.72f;  // the top tenth of the stage

class IceLayout : public IceScene {};

TEST_F(IceLayout, EveryCoinIsPressableWhereverItLands) {
  const float coin_dy[] = {0.3f, -1.1f, -0.9f, -0.9f, -0.5f, -1};
  h->step();
  // Every button and item that could be offered takes presses, as in play.
  for (const char* n : {"Coffee_Jar", "Coffee_Jar1", "Water_Glass", "Milk", "Coffee1", "Coffee2"})
    level->drag(find(n));
  h->step();
  Object* tmpl = find("Coin_Prefab");
  Object* holder = find("Coin_Container");
  const float customer_y = find("Character1")->position().y;
  for (int c = 0; c < 6; ++c)
    for (float x = -0.74f; x <= 0.731f; x += 0.1f) {
      Object* coin = stage::instantiate(*tmpl);
      coin->set_parent(holder);
      coin->set_local_position({x, customer_y + coin_dy[c], 0});
      stage::Camera* cam = stage::Camera::main();
      Vec3 at = coin->position();
      stage::Vec2 screen;
      ASSERT_TRUE(h->screen_point(at, screen));
      auto hit = stage::physics::raycast(cam->screen_ray(screen));
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->collider->object(), coin) << "customer " << c + 1 << " x " << x;
      stage::destroy(coin);
      h->step();
    }
}

std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

// Every object either scene pulses; the milk rests at 0.7 in both, as its pour sets it.
const std::vector<std::string> kPulsing = {
    "Coffee_Jar", "Coffee_Jar1",     "Water_Glass",     "Milk",           "Coffe1_Cup",
    "Coffe2_Cup", "Machine1_Button", "Machine2_Button", "Machine1_Lever", "Machine2_Lever"};

TEST(IceSceneLayout, TheLevelKeepsEveryLayoutRule) {
  const station::StationValues& v = iceland::values();
  layout_test::SceneRules rules;
  rules.scene = ice_test::kIceLevel;
  layout_test::CoinSpots coins;
  coins.sprites = {"burger/14", "burger/15"};
  coins.stand_min = v.stand_min;
  coins.stand_max = v.stand_max;
  coins.customer_y = 0.2f;
  coins.coin_dy.assign(v.coin_dy.begin(), v.coin_dy.end());
  rules.coins = coins;
  rules.pulsing = kPulsing;
  rules.pulsing.push_back("Coffee1");
  rules.pulsing.push_back("Coffee2");
  rules.pulse_scale_exceptions["Milk"] = 0.7f;
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(IceSceneLayout, TheTutorialKeepsEveryLayoutRule) {
  layout_test::SceneRules rules;
  rules.scene = 13;  // its one coin is tapped by the demonstration's hand, not by the child
  rules.pulsing = kPulsing;
  rules.pulse_scale_exceptions["Milk"] = 0.7f;
  const auto faults = layout_test::layout_faults(rules);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(IceLayout, EachDropTargetHasBoundsAndLiesClearOfWhereItsItemRests) {
  struct Target {
    const char* indicator;
    const char* item;
  };
  for (const Target& t :
       {Target{"Coffee_Jar_Indication", "Coffee_Jar"},
        Target{"Water_Glass_Indication", "Water_Glass"},
        Target{"Coffee_Jar_Indication1", "Coffee_Jar1"}, Target{"Milk_Indication", "Milk"}}) {
    Object* ind = h->find_path(t.indicator);
    ind->set_active(true);
    ASSERT_TRUE(ind->get<stage::SpriteRenderer>()->bounds()) << t.indicator;
    EXPECT_FALSE(item::hits(ind, find(t.item)->position())) << t.indicator;
    stage::Bounds b = *ind->get<stage::SpriteRenderer>()->bounds();
    EXPECT_LT(b.max.y, kBannerBottom) << t.indicator;
  }
  EXPECT_EQ(level->water_glass_ind.get(), h->find_path("Water_Glass_Indication"));
}

}  // namespace

namespace {

// The coffee falls from the middle of its machine's front: each line's cup, its finished drink
// and the coffee's particles stand under that spout, and the machine's button and lever, which
// a hand presses, lie clear of the coffee's fall and of the cup. The same in the tutorial that
// teaches the level (its cups fill where they stand, with no drink of their own).
TEST(IceSceneLayout, EachCupStandsUnderItsMachinesSpout) {
  struct Line {
    int scene;
    const char* machine;
    const char* cup;
    const char* drink;  // none in the tutorial
    const char* coffee;
    const char* button;
    const char* lever;
  };
  constexpr int kTutorial = 13;
  const Line lines[] = {
      {ice_test::kIceLevel, "Machine1", "Coffe1_Cup", "Coffee1", "Coffee1_Particle",
       "Machine1_Button", "Machine1_Lever"},
      {ice_test::kIceLevel, "Machine2", "Coffe2_Cup", "Coffee2", "Coffee2_Particle",
       "Machine2_Button", "Machine2_Lever"},
      {kTutorial, "Machine1", "Coffe1_Cup", nullptr, "Coffee1_Particle", "Machine1_Button",
       "Machine1_Lever"},
      {kTutorial, "Machine2", "Coffe2_Cup", nullptr, "Coffee2_Particle", "Machine2_Button",
       "Machine2_Lever"},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE("scene " + std::to_string(l.scene) + ", " + l.machine);
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene(l.scene));
    h.step();
    const float spout = h.find(l.machine)->position().x;
    auto cup = h.find(l.cup)->get<stage::SpriteRenderer>()->bounds();
    ASSERT_TRUE(cup.has_value());
    EXPECT_NEAR(cup->center().x, spout, 0.05f);
    if (l.drink) {
      EXPECT_NEAR(h.find(l.drink)->position().x, spout, 0.05f);
    }
    const Vec3 coffee = h.find(l.coffee)->position();
    EXPECT_NEAR(coffee.x, spout, 0.05f);
    EXPECT_GT(coffee.y, cup->max.y - 0.2f);  // it falls into the cup
    // From where the coffee leaves the machine down to the cup's foot, as wide as the cup.
    const stage::Bounds fall{{cup->min.x, cup->min.y, 0}, {cup->max.x, coffee.y, 0}};
    for (const char* control : {l.button, l.lever}) {
      auto b = h.find(control)->get<stage::SpriteRenderer>()->bounds();
      ASSERT_TRUE(b.has_value()) << control;
      const bool covers = b->min.x < fall.max.x && fall.min.x < b->max.x && b->min.y < fall.max.y &&
                          fall.min.y < b->max.y;
      EXPECT_FALSE(covers) << control << " covers the spout: " << b->min.x << " to " << b->max.x
                           << " over the cup's " << fall.min.x << " to " << fall.max.x;
    }
  }
}

}  // namespace
