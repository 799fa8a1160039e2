#pragma once
// What every station's level tests start from: a fresh game with a recording advert SDK and the
// "Ads" object, the station's level scene loaded, the open order, the pointer roads all
// kitchens share, and the looks of an item. A station's fixture adds only its own roads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"
#include "frame/ScaleBtnEffect.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"

namespace station_test {

// A button's message arrives once its scale-up (0.05 s of real time) is over.
inline constexpr int kLevelMessageFrames = 3;

// `Level` is the station's level class, found on the object `level_object` of scene `scene`;
// `Drag` its drag component (void for tests that drag nothing).
template <class Level, class Drag = void>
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
  // Starts with the first seed whose first order, once open, is one that `wanted` accepts.
  void start_with(const std::function<bool()>& wanted,
                  const std::function<void(stage::Prefs&)>& before = {}) {
    for (uint64_t seed = 1; seed < 400; ++seed) {
      start(seed, before);
      ASSERT_TRUE(until_order());
      if (wanted()) return;
    }
    FAIL() << "no seed gives the order wanted";
  }
  // Starts with the first seed whose first order has this size (0 one item, 1 two items).
  void start_with_order(int kind, const std::function<void(stage::Prefs&)>& before = {}) {
    start_with([&] { return level->a == kind; }, before);
  }

  // Steps until an order is open, at most `seconds`.
  bool until_order(double seconds = 5) {
    for (int i = 0; i < seconds * 60 && !level->helper; ++i) h->step();
    return level->helper;
  }

  // ---- the open order
  stage::Object* customer() const { return find("Character" + std::to_string(level->character)); }
  stage::Object* bubble() const { return customer()->child(1); }
  // Gives the open order's items these sprites ("burger/4", ...): item 1, then item 2.
  void order_sprites(const char* first, const char* second = nullptr) {
    item::set_sprite(bubble()->child(1), first);
    if (second) item::set_sprite(bubble()->child(2), second);
  }

  // ---- the scene
  stage::Object* find(const std::string& name) const { return h->find(name); }
  // The object reached from a named one by child indices, or null.
  stage::Object* part(const std::string& holder, std::initializer_list<int> path) const {
    stage::Object* o = find(holder);
    for (int i : path) o = o ? o->child(i) : nullptr;
    return o;
  }
  // The holder's item while it holds exactly one.
  stage::Object* only_child(const std::string& holder) const {
    stage::Object* o = find(holder);
    return o && o->child_count() == 1 ? o->child(0) : nullptr;
  }
  static bool shown(const stage::Object* o) { return item::shown(o); }
  static std::string sprite(const stage::Object* o) { return item::sprite_name(o); }
  static int order(const stage::Object* o) { return item::sorting_order(o); }
  static bool pulsing(const stage::Object* o) { return o->get<ScaleBtnEffect>() != nullptr; }
  int pulses(const std::string& name) const {
    return static_cast<int>(find(name)->template get_all<ScaleBtnEffect>().size());
  }
  static bool draggable(const stage::Object* o) { return o->template get<Drag>() != nullptr; }
  bool draggable(const std::string& name) const { return draggable(find(name)); }
  static int drags(const stage::Object* o) {
    return static_cast<int>(o->template get_all<Drag>().size());
  }
  int drags(const std::string& name) const { return drags(find(name)); }
  bool button_on(const std::string& name) const {
    return h->template get<SpriteButton>(name)->enabled();
  }

  // ---- by pointer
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
  // Presses a machine's button, waits `seconds` while it makes its item, and gives the item
  // that the holder then holds alone.
  stage::Object* made_by(const std::string& button, double seconds, const std::string& holder) {
    press_button(button);
    h->seconds(seconds);
    stage::Object* made = only_child(holder);
    EXPECT_NE(made, nullptr) << holder;
    return made;
  }
  // Collects the newest coin by a tap; the stored coins afterwards.
  int collect_coin() {
    stage::Object* holder = find("Coin_Container");
    EXPECT_GT(holder->child_count(), 0);
    if (holder->child_count() == 0) return -1;
    EXPECT_TRUE(h->tap(holder->child(holder->child_count() - 1)->position()));
    h->seconds(0.8);
    return h->prefs().get("Coins");
  }
  // A tween's value at a moment of its course: steps until `value` first leaves `from` (the
  // tween has begun), then on until `seconds` have passed since, and reads it again. NaN when
  // it never begins within two seconds.
  float value_after_start(const std::function<float()>& value, float from, double seconds) {
    constexpr int kFps = 60;
    for (int i = 0; i < 2 * kFps; ++i) {
      h->step();
      if (std::abs(value() - from) > 1e-5f) {
        h->step(static_cast<int>(seconds * kFps + 0.5) - 1);
        return value();
      }
    }
    ADD_FAILURE() << "the tween never began";
    return std::nanf("");
  }
  int sounds(const char* clip) const { return h->audio_count(stage::AudioEvent::Kind::Play, clip); }

  std::unique_ptr<stage::testing::Harness> h;
  Level* level = nullptr;
  stage::RecordingAdsSdk* ads = nullptr;

  // Which level the next start loads (a test that walks through several stations sets them).
  int scene_;
  std::string level_object_;
};

}  // namespace station_test
