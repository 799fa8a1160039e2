// The pour on its own, with the numbers of a line that straightens the moment it stops and
// sets its own sorting orders: the next thing comes in the frame the item starts back.
#include "stations/common/Pour.h"

#include "tests/stations/burger/kitchen_fixture.h"

using burger_test::KitchenScene;
using stage::Object;

namespace {

const station::PourValues& quick_pour() {
  static const station::PourValues v{.item = "Mango_Bowl",
                                     .particle = "Mango_Particle",
                                     .sound = "Juice_Sound",
                                     .pour_spot = {-1.05f, 1.62f},
                                     .tilt = 106.236f,
                                     .rest_spot = {-3.82f, -2.26f},
                                     .start_wait = 0.3f,
                                     .pour_time = 1.0f,
                                     .straighten_wait = 0,
                                     .back_wait = 0.2f,
                                     .pouring_order = 8,
                                     .straight_order = 15};
  return v;
}

class Pour : public KitchenScene {
 protected:
  Object* item() const { return h->find("Mango_Bowl"); }
  bool playing(const char* name) const {
    return h->find(name)->get<stage::ParticleSystem>()
               ? h->find(name)->get<stage::ParticleSystem>()->is_playing()
               : h->find(name)->get<stage::AudioSource>()->is_playing();
  }
  stage::Routine run() {
    co_await station::pour(quick_pour());
    next_at = stage::time();
  }
  double next_at = -1;
};

TEST_F(Pour, PosePourStraightenAndBackEachAtItsMoment) {
  h->step();
  double start = stage::time();
  int before = order(item());
  station::pour_pose(quick_pour());
  level->start_routine(run(), "pour");
  h->seconds(0.25);
  EXPECT_FALSE(playing("Mango_Particle"));
  EXPECT_EQ(order(item()), before);  // the pick's order until it pours
  h->seconds(0.1);
  EXPECT_TRUE(playing("Mango_Particle"));
  EXPECT_TRUE(playing("Juice_Sound"));
  EXPECT_EQ(order(item()), 8);
  h->seconds(0.7);  // 1.05 s: at the pour spot, tilted
  EXPECT_NEAR(item()->position().x, -1.05f, 1e-3);
  EXPECT_NEAR(item()->position().y, 1.62f, 1e-3);
  EXPECT_NEAR(item()->euler().z, 106.236f, 0.01f);
  h->seconds(0.3);  // 1.35 s: stopped, turning back at once
  EXPECT_FALSE(playing("Mango_Particle"));
  EXPECT_FALSE(playing("Juice_Sound"));
  EXPECT_EQ(order(item()), 15);
  EXPECT_LT(item()->euler().z, 106.0f);
  EXPECT_LT(next_at, 0);
  h->seconds(0.2);  // 1.55 s: on its way back, and the pour is over
  EXPECT_NEAR(next_at - start, 1.5, 0.05);
  h->seconds(1.1);
  EXPECT_NEAR(item()->position().x, -3.82f, 1e-3);
  EXPECT_NEAR(item()->position().y, -2.26f, 1e-3);
  EXPECT_NEAR(item()->euler().z, 0.0f, 0.01f);
}

}  // namespace
