// A pulsing item tapped again and again, as a child taps it, at every station: each tap picks
// it (pulse off) and lets it go (pulse on), often in the middle of a swell or of the way back.
// However the taps fall, it pulses between its rest scale and a tenth above it, and once it is
// held still it is back at its rest scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"
#include "frame/ScaleBtnEffect.h"
#include "frame/SpriteButton.h"

namespace {

using stage::Object;
using stage::Vec3;
using stage::testing::Harness;

// A kitchen played by pointer, with only what the roads below need.
class Kitchen {
 public:
  explicit Kitchen(int scene, uint64_t seed = 1) {
    stage::testing::HarnessOptions o;
    o.seed = seed;
    h = std::make_unique<Harness>(o);
    h->world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
    stage::create_object("Ads")->add<Mediation>();
    loaded = h->load_scene(scene);
    h->step();
  }
  // A scene button pressed by pointer; returns once its message has arrived and its pause
  // after the release is over.
  void press(const std::string& name) {
    auto* b = h->get<SpriteButton>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(h->tap(name)) << name;
    h->seconds(0.35);
  }
  // An item dragged onto a point in a few steps and let go.
  void drop(Object* item, const Vec3& onto) {
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(h->drag(item->position(), onto, 8));
  }
  Object* at(const std::string& path) const { return h->find_path(path); }
  Object* first_child(const std::string& holder) const {
    Object* o = h->find(holder);
    return o && o->child_count() > 0 ? o->child(0) : nullptr;
  }

  std::unique_ptr<Harness> h;
  bool loaded = false;
};

struct Case {
  const char* what;
  int scene;
  std::function<void(Kitchen&)> road;  // leaves the item pulsing
  std::function<Object*(Kitchen&)> item;
  float rest;  // the scale it pulses from: the scene's, or the one its station sets on purpose
  int taps;
  uint64_t seed = 1;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      {"burger: a fried patty in its pan", 4,
       [](Kitchen& k) {
         k.press("pan-chicken");
         k.h->seconds(1.6);
       },
       [](Kitchen& k) { return k.at("Petty_Pan")->child(0); }, 1.0f, 16},
      {"beach: the popcorn cup", 5,
       [](Kitchen& k) {
         k.press("Cup_Button");
         k.h->seconds(0.5);
         k.press("Pop_Machine_Button");
         k.h->seconds(1.8);
       },
       [](Kitchen& k) { return k.first_child("Pop_Corn_Container"); }, 1.0f, 12},
      {"desert: the juice glass", 6,
       [](Kitchen& k) {
         k.drop(k.h->find("Mango_Bowl"), k.at("Juice_Machine/Drop_Zone")->position());
         k.h->seconds(3.7);
         k.press("Machine_Button");
         k.h->seconds(1.3);
       },
       // A first customer whose bubble stands clear of the glass: a juice order over it would
       // take the held glass at once.
       [](Kitchen& k) { return k.first_child("Glass_Container"); }, 1.0f, 12, 2},
      {"pizza: a complete pizza plate", 7,
       [](Kitchen& k) {
         for (const char* b :
              {"Dough_Bowl", "Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl", "Cheese_Bowl"})
           k.press(b);
       },
       [](Kitchen& k) { return k.h->find("Pizza_Plate1"); }, 1.0f, 12},
      {"pizza: a plate made again after the oven, at its smaller size", 7,
       [](Kitchen& k) {
         const char* buttons[] = {"Dough_Bowl", "Sauce_Bowl", "Mushroom_Bowl", "Pepper_Bowl",
                                  "Cheese_Bowl"};
         for (const char* b : buttons) k.press(b);
         k.drop(k.h->find("Pizza_Plate1"), k.h->find("Pizza_Rect")->position());
         k.h->seconds(2.3);
         for (const char* b : buttons) k.press(b);
       },
       [](Kitchen& k) { return k.h->find("Pizza_Plate1"); }, 0.8f, 12},
      {"ice land: the milk, which rests smaller", 8,
       [](Kitchen& k) {
         k.press("Cups2");
         k.drop(k.h->find("Coffee_Jar1"), k.at("Coffee_Jar_Indication1")->position());
         k.h->seconds(1.8);
       },
       [](Kitchen& k) { return k.h->find("Milk"); }, 0.7f, 12},
  };
  return c;
}

bool pulsing(const Object* o) {
  return o->get<ScaleBtnEffect>() != nullptr;
}

TEST(PulseRest, QuickTapsOnAPulsingItemLeaveItAtItsRestScale) {
  // Frames between one tap and the next: taps that land early and late in a swell, and in the
  // way back after a pick.
  const int gaps[] = {0, 3, 7, 12, 1, 20, 5, 0, 9, 15, 2, 25};
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    Kitchen k(c.scene, c.seed);
    ASSERT_TRUE(k.loaded);
    c.road(k);
    Object* item = c.item(k);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(pulsing(item));
    const Vec3 home = item->position();
    const float z = item->local_scale().z;

    for (int t = 0; t < c.taps; ++t) {
      ASSERT_TRUE(k.h->tap(home)) << "tap " << t;
      k.h->step(gaps[t % std::size(gaps)]);
    }
    ASSERT_TRUE(pulsing(item));

    // Pulsing on: from its rest scale to a tenth above it (the elastic curve overshoots that
    // tenth by about a third).
    float low = 1e9f, high = -1e9f;
    for (int f = 0; f < 90; ++f) {
      k.h->step();
      low = std::min(low, item->local_scale().x);
      high = std::max(high, item->local_scale().x);
    }
    EXPECT_NEAR(low, c.rest, 1e-3f);
    EXPECT_LT(high, c.rest + 0.14f);
    EXPECT_GT(high, c.rest + 0.09f);

    // Held still: the pulse is off and the item settles at its rest scale within a second.
    stage::ObjectRef held = item;
    ASSERT_TRUE(k.h->press(home));
    k.h->seconds(1.05);
    ASSERT_TRUE(held) << "taken by a drop";
    EXPECT_FALSE(pulsing(item));
    EXPECT_NEAR(item->local_scale().x, c.rest, 1e-4f);
    EXPECT_NEAR(item->local_scale().y, c.rest, 1e-4f);
    EXPECT_FLOAT_EQ(item->local_scale().z, z);
    k.h->release();
  }
}

// A pulsing machine button held down, briefly or for longer than its way back takes, and let
// go: it swells under the finger and comes back to its scene scale, not to the size its pulse
// had at the press.
TEST(PulseRest, APulsingButtonHeldDownComesBackToItsSceneScale) {
  struct Button {
    const char* what;
    int scene;
    std::function<void(Kitchen&)> road;  // leaves the button pulsing
    const char* name;
  };
  const Button buttons[] = {
      {"burger: the juice machine", 4,
       [](Kitchen& k) {
         k.drop(k.h->find("Mango_Bowl"), k.at("Juice_Machine/Drop_Zone")->position());
         k.h->seconds(3.7);
       },
       "Machine_Button"},
      {"beach: the popcorn machine", 5, [](Kitchen& k) { k.press("Cup_Button"); },
       "Pop_Machine_Button"},
      {"desert: the popcorn machine", 6, [](Kitchen& k) { k.press("Cup_Stack"); },
       "Pop_Machine_Button"},
      {"ice land: the first coffee machine", 8,
       [](Kitchen& k) {
         k.press("Cups1");
         k.drop(k.h->find("Coffee_Jar"), k.at("Coffee_Jar_Indication")->position());
         k.h->seconds(1.8);
         k.drop(k.h->find("Water_Glass"), k.at("Water_Glass_Indication")->position());
         k.h->seconds(1.8);
       },
       "Machine1_Button"},
  };
  for (const Button& b : buttons) {
    for (int held_frames : {5, 90}) {
      SCOPED_TRACE(std::string(b.what) + ", held " + std::to_string(held_frames) + " frames");
      Kitchen k(b.scene);
      ASSERT_TRUE(k.loaded);
      Object* button = k.h->find(b.name);
      ASSERT_NE(button, nullptr);
      const Vec3 scene_scale = button->local_scale();
      b.road(k);
      ASSERT_TRUE(pulsing(button));
      k.h->step(8);  // well into a swell
      ASSERT_GT(button->local_scale().x, scene_scale.x + 0.05f);

      ASSERT_TRUE(k.h->press(b.name));
      k.h->step(held_frames);
      k.h->release();
      k.h->seconds(1.2);
      EXPECT_FALSE(pulsing(button));
      EXPECT_NEAR(button->local_scale().x, scene_scale.x, 1e-4f);
      EXPECT_NEAR(button->local_scale().y, scene_scale.y, 1e-4f);
    }
  }
}

}  // namespace
