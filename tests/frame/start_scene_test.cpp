// The start scene: the consent pop-up, the stored consent and the timed load of the main menu,
// for both start classes (on a small scene), and the real scene 0 with its buttons.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "frame/Mediation.h"
#include "frame/PrefKeys.h"
#include "tests/frame/frame_game.h"

namespace {

using frame_test::FrameGame;
using frame_test::GameOptions;

struct Variant {
  const char* type;
  int frames_to_menu;   // from the start of the loading routine to the menu's load
  const char* address;  // what the policy button opens (assets/settings.json)
};
void PrintTo(const Variant& v, std::ostream* os) {
  *os << v.type;
}

const Variant kVariants[] = {
    {"Splash_Script", 240, "https://yumstreet.example/privacy"},
    {"Splash", 300, "https://yumstreet.example/privacy-document"},
};

std::string start_scene(const Variant& v) {
  return std::string(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "load", "position": [-3, -2.2], "scale": [0.1, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "ui/loading_bar" } ] },
    { "name": "DepthMask", "position": [-3.1, -2.2, 0.5],
      "components": [ { "type": "SpriteRenderer", "sprite": "ui/loading_mask" } ] },
    { "name": "Consent", "children": [ { "name": "Consent_Button" } ] },
    { "name": "Start", "components": [ { "type": ")") +
         v.type + R"(", "Consent": "Consent" } ] } ] })";
}

// The start scene alone: every other scene is an empty stand-in.
GameOptions start_only() {
  GameOptions o;
  o.stand_ins.insert({1, 2, 3});
  return o;
}

class StartVariantTest : public ::testing::TestWithParam<Variant> {
 protected:
  void start() {
    h_ = &game_.launch();
    ASSERT_TRUE(game_.load_fixture(start_scene(GetParam()), 0));
  }
  stage::Object* consent() { return h_->find_path("Consent"); }

  FrameGame game_{start_only()};
  stage::testing::Harness* h_ = nullptr;
};

TEST_P(StartVariantTest, FirstLaunchKeepsThePopUpUntilConsent) {
  start();
  h_->seconds(20);
  EXPECT_EQ(game_.scene(), 0);
  EXPECT_TRUE(consent()->active_self());
  EXPECT_FALSE(h_->prefs().has(pref_keys::kConsent));
}

TEST_P(StartVariantTest, StoredConsentHidesThePopUpBeforeTheFirstFrameAndOpensTheMenuOnTime) {
  game_.launch().prefs().set(pref_keys::kConsent, 1);
  start();
  EXPECT_FALSE(consent()->active_self());
  h_->step(GetParam().frames_to_menu - 1);
  EXPECT_EQ(game_.scene(), 0);
  h_->step();
  EXPECT_EQ(game_.scene(), 1);
}

TEST_P(StartVariantTest, ConsentIsStoredInTheFrameOfTheMessageAndTheMenuFollowsOnTime) {
  start();
  h_->step(30);
  stage::send(h_->find("Start"), "GiveConsent");
  EXPECT_FALSE(consent()->active_self());
  EXPECT_EQ(h_->prefs().get(pref_keys::kConsent), 1);
  // Already on disk: a game closed now skips the pop-up next time.
  EXPECT_EQ(stage::Prefs(h_->prefs_path()).get(pref_keys::kConsent), 1);

  h_->step(GetParam().frames_to_menu - 1);
  EXPECT_EQ(game_.scene(), 0);
  h_->step();
  EXPECT_EQ(game_.scene(), 1);
}

TEST_P(StartVariantTest, AGameClosedDuringTheAnimationSkipsThePopUpNextTime) {
  start();
  stage::send(h_->find("Start"), "GiveConsent");
  h_->step(10);
  start();  // a new run on the same preference file
  EXPECT_FALSE(consent()->active_self());
  h_->step(GetParam().frames_to_menu);
  EXPECT_EQ(game_.scene(), 1);
}

TEST_P(StartVariantTest, PolicyOpensTheAddressEachTimeAndThePopUpStays) {
  start();
  stage::send(h_->find("Start"), "policy");
  h_->step(5);
  stage::send(h_->find("Start"), "policy");
  EXPECT_EQ(game_.opened(), (std::vector<std::string>{GetParam().address, GetParam().address}));
  h_->seconds(10);
  EXPECT_TRUE(consent()->active_self());
  EXPECT_EQ(game_.scene(), 0);
  EXPECT_FALSE(h_->prefs().has(pref_keys::kConsent));
}

INSTANTIATE_TEST_SUITE_P(BothStartClasses, StartVariantTest, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(StartAnimation, TheBarFillsLinearlyOverFiveSeconds) {
  FrameGame game(start_only());
  game.launch().prefs().set(pref_keys::kConsent, 1);
  ASSERT_TRUE(game.load_fixture(start_scene(kVariants[1]), 0));
  stage::Object* bar = game.h().find("load");
  game.h().step(150);
  // Made when the scene loads, between frames: its n-th step is in frame n.
  EXPECT_NEAR(bar->local_scale().x, 0.1f + 0.9f * 0.5f, 1e-4f);
  game.h().step(149);  // frame 300 is its last step, and the menu replaces the scene then
  EXPECT_NEAR(bar->local_scale().x, 0.1f + 0.9f * 299.0f / 300.0f, 1e-4f);
  EXPECT_EQ(bar->local_scale().y, 1.0f);
}

TEST(StartAnimation, TheMaskWaitsHalfASecondThenSlidesToItsEndInThreeSeconds) {
  FrameGame game(start_only());
  game.launch().prefs().set(pref_keys::kConsent, 1);
  ASSERT_TRUE(game.load_fixture(start_scene(kVariants[0]), 0));
  stage::Object* mask = game.h().find("DepthMask");
  game.h().step(30);  // the move is made in frame 30 and takes its first step in frame 31
  EXPECT_EQ(mask->position().x, -3.1f);
  game.h().step(90);
  EXPECT_NEAR(mask->position().x, -3.1f + (7.34f + 3.1f) * 0.5f, 1e-4f);
  game.h().step(90);
  EXPECT_EQ(mask->position().x, 7.34f);
  EXPECT_EQ(mask->position().y, -2.2f);
  EXPECT_EQ(mask->position().z, 0.5f);
}

// The real scene 0.
TEST(StartScene, ConsentButtonStoresConsentAndTheMenuOpensWithTheAdsObjectKept) {
  FrameGame game;
  auto& h = game.launch();
  ASSERT_TRUE(h.load_scene(0));
  h.step();
  ASSERT_TRUE(h.find("Consent")->active_self());
  h.tap("Consent_Button");
  int frames = game.frames_until([&] { return h.prefs().get(pref_keys::kConsent) == 1; }, 30);
  ASSERT_GE(frames, 0);
  EXPECT_EQ(h.find("Consent"), nullptr);  // hidden in the same frame
  EXPECT_EQ(game.frames_until([&] { return game.scene() == 1; }, 240), 240);
  ASSERT_TRUE(Mediation::Instance);
  EXPECT_TRUE(h.find("Ads")->survives_loads());
}

TEST(StartScene, PolicyButtonOpensThePrivacyPageAndThePopUpStays) {
  FrameGame game;
  auto& h = game.launch();
  ASSERT_TRUE(h.load_scene(0));
  h.step();
  h.tap("Policy_Button");
  h.seconds(1);
  EXPECT_EQ(game.opened(), std::vector<std::string>{"https://yumstreet.example/privacy"});
  ASSERT_NE(h.find("Consent"), nullptr);
  h.seconds(10);
  EXPECT_EQ(game.scene(), 0);
}

}  // namespace
