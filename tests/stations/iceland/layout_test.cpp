// The ice-land scenes keep the layout rules: every coin pressable wherever it lands, nothing to
// press or read in the advert banner strip, every pulsing object authored at scale 1 (the milk
// at its own 0.7), and the drop targets clear of where their items rest.
#include "engine/input/physics.h"
#include "tests/stations/iceland/ice_fixture.h"

using ice_test::IceScene;
using stage::Object;
using stage::Vec3;

namespace {

constexpr float kBannerBottom = 3.6f - 0.72f;  // the top tenth of the stage

// Objects whose collider or text reaches into the banner strip.
std::vector<std::string> in_banner(Object* o) {
  std::vector<std::string> out;
  if (!o->active_in_hierarchy()) return out;
  float top = -100;
  if (auto* r = o->get<stage::SpriteRenderer>(); r && o->get<stage::BoxCollider>() && r->bounds())
    top = r->bounds()->max.y;
  if (auto* t = o->get<stage::TextMesh>()) top = o->position().y + t->size / 2;
  if (top > kBannerBottom) out.push_back(o->name());
  for (int i = 0; i < o->child_count(); ++i)
    for (auto& n : in_banner(o->child(i))) out.push_back(n);
  return out;
}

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

TEST_F(IceLayout, NothingToPressOrReadUnderTheBannerInEitherScene) {
  for (int scene : {8, 13}) {
    ASSERT_TRUE(h->load_scene(scene));
    h->step();
    std::vector<std::string> faults;
    for (const auto& o : h->world().scene().roots())
      for (auto& n : in_banner(o.get())) faults.push_back(n);
    EXPECT_EQ(faults, std::vector<std::string>{}) << scene;
  }
}

TEST_F(IceLayout, PulsingObjectsAreAuthoredAtScaleOneAndTheMilkAtItsOwn) {
  for (int scene : {8, 13}) {
    ASSERT_TRUE(h->load_scene(scene));
    for (const char* n : {"Coffee_Jar", "Coffee_Jar1", "Water_Glass", "Machine1_Button",
                          "Machine2_Button", "Machine1_Lever", "Machine2_Lever", "Coffe1_Cup",
                          "Coffe2_Cup", "Coffee1", "Coffee2", "Milk"}) {
      Object* o = h->find(n);
      if (!o) {
        EXPECT_EQ(scene, 13) << n;  // the finished drinks are the level's only
        continue;
      }
      float s = std::string(n) == "Milk" ? 0.7f : 1.0f;
      EXPECT_EQ(o->local_scale().x, s) << scene << " " << n;
      EXPECT_EQ(o->local_scale().y, s) << scene << " " << n;
    }
  }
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
