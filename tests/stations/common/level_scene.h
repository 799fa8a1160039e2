#pragma once
// What every station's level tests start from: a fresh game with a recording advert SDK and the
// "Ads" object, the station's level scene loaded, and the pointer roads all kitchens share.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"
#include "frame/SpriteButton.h"

namespace station_test {

// A button's message arrives once its scale-up (0.05 s of real time) is over.
inline constexpr int kLevelMessageFrames = 3;

// `Level` is the station's level class, found on the object `level_object` of scene `scene`.
template <class Level>
class LevelScene : public ::testing::Test {
 protected:
  LevelScene(int scene, std::string level_object)
      : scene_(scene), level_object_(std::move(level_object)) {}

  void SetUp() override { start(1); }

  // Starts the level with a seed, optionally with preferences already stored.
  void start(uint64_t seed, std::function<void(stage::Prefs&)> before = {}) {
    stage::testing::HarnessOptions o;
    o.seed = seed;
    h = std::make_unique<stage::testing::Harness>(o);
    auto sdk = std::make_unique<stage::RecordingAdsSdk>();
    ads = sdk.get();
    h->world().services().install_ads(std::move(sdk));
    stage::create_object("Ads")->add<Mediation>();
    if (before) before(h->prefs());
    ASSERT_TRUE(h->load_scene(scene_));
    level = h->find(level_object_)->template get<Level>();
    ASSERT_NE(level, nullptr);
  }

  // Steps until an order is open, at most `seconds`.
  bool until_order(double seconds = 5) {
    for (int i = 0; i < seconds * 60 && !level->helper; ++i) h->step();
    return level->helper;
  }

  // Presses a button by pointer and steps until its message has arrived.
  void press_button(const std::string& name) {
    auto* b = h->template get<SpriteButton>(name);
    ASSERT_NE(b, nullptr) << name;
    for (int i = 0; i < 60 && b->button_down(); ++i) h->step();
    ASSERT_TRUE(h->tap(name)) << name;
    h->step(kLevelMessageFrames - 1);
  }
  void drag_item(stage::Object* o, const stage::Vec3& to, int frames = 10, bool let_go = true) {
    ASSERT_TRUE(h->drag(o->position(), to, frames, let_go));
  }
  int sounds(const char* clip) const { return h->audio_count(stage::AudioEvent::Kind::Play, clip); }

  std::unique_ptr<stage::testing::Harness> h;
  Level* level = nullptr;
  stage::RecordingAdsSdk* ads = nullptr;

 protected:
  // Which level the next start loads (a test that walks through several stations sets them).
  int scene_;
  std::string level_object_;
};

}  // namespace station_test
