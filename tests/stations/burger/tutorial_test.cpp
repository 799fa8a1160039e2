// The burger tutorial: its exits, its timing and that it leaves nothing behind.
#include <gtest/gtest.h>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/burger/Level1_Video.h"

namespace {

const char* kTutorial = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Tutorial", "components": [ { "type": "Level1_Video", "pop_up": "Prompt" } ] },
  { "name": "Black_Bg", "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg", "enabled": false } ] },
  { "name": "Prompt", "active": false },
  { "name": "Skip", "position": [5, 3], "components": [
    { "type": "SpriteRenderer", "sprite": "ui/skip_button", "enabled": false },
    { "type": "SpriteButton", "targetObject": "Tutorial", "ActionUp": "skip_btn" } ] } ] })";

class BurgerTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sdk = std::make_unique<stage::RecordingAdsSdk>();
    ads = sdk.get();
    h.world().services().install_ads(std::move(sdk));
    ASSERT_TRUE(h.load_scene_json(kTutorial, "tutorial"));
  }
  bool in_level() { return h.world().scenes().current_index() == 4; }
  // Frames until the level scene is running, after the message is sent.
  int frames_until_level(const char* message) {
    stage::send(h.find("Tutorial"), message);
    for (int f = 1; f <= 60 * 30; ++f) {
      h.step();
      if (in_level()) return f;
    }
    return -1;
  }
  stage::testing::Harness h;
  stage::RecordingAdsSdk* ads = nullptr;
};

TEST_F(BurgerTutorial, ThePromptComesAfterHalfASecond) {
  h.step(30);
  EXPECT_FALSE(h.find_path("Prompt")->active_self());
  h.step(1);
  EXPECT_TRUE(h.find_path("Prompt")->active_self());
  EXPECT_TRUE(h.find("Black_Bg")->get<stage::SpriteRenderer>()->enabled());
}

TEST_F(BurgerTutorial, EveryExitLoadsTheLevelAtItsTime) {
  struct Case {
    const char* message;
    int frames;  // 1/60 s each: the load takes effect in the frame the wait ends
  };
  for (const Case& c : {Case{"no_btn", 12}, Case{"skip_btn", 18}, Case{"yes_btn", 1266}}) {
    SetUp();
    EXPECT_EQ(frames_until_level(c.message), c.frames) << c.message;
  }
}

TEST_F(BurgerTutorial, StepTimesAddUpToTheDemonstration) {
  auto* tutorial = h.find("Tutorial")->get<Level1_Video>();
  auto steps = tutorial->steps();
  ASSERT_EQ(steps.size(), 41u);
  // When each step runs, from the yes press.
  const float at[41] = {0.0f,  0.2f,  0.7f,  1.7f,  2.0f,  3.0f,  3.3f,  3.8f,  4.8f,  5.1f,  5.4f,
                        5.9f,  6.4f,  6.7f,  7.0f,  7.8f,  8.0f,  9.0f,  9.2f,  9.4f,  10.2f, 10.4f,
                        11.4f, 11.7f, 12.2f, 12.5f, 13.5f, 13.7f, 14.7f, 15.0f, 15.3f, 15.8f, 16.0f,
                        17.0f, 17.3f, 17.8f, 18.8f, 19.1f, 19.6f, 20.1f, 21.1f};
  float t = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(t, at[i], 1e-4) << "step " << i;
    t += steps[i].wait;
  }
  EXPECT_NEAR(t, 21.1f, 1e-4);
}

TEST_F(BurgerTutorial, SkipWorksUntilItIsSwitchedOffNearTheEnd) {
  stage::send(h.find("Tutorial"), "yes_btn");
  h.seconds(19.5);
  EXPECT_TRUE(h.find("Skip")->get<SpriteButton>()->enabled());
  h.seconds(0.2);  // step 38 has run
  EXPECT_FALSE(h.find("Skip")->get<SpriteButton>()->enabled());
  EXPECT_TRUE(h.find("Skip")->get<stage::SpriteRenderer>()->enabled());  // its picture stays
  ASSERT_TRUE(h.tap("Skip"));
  h.seconds(0.5);
  EXPECT_FALSE(in_level());  // the press started nothing
}

TEST_F(BurgerTutorial, TheDemonstrationStoresNothingAndShowsNoAdvert) {
  h.prefs().set("Coins", 40);
  ASSERT_GT(frames_until_level("yes_btn"), 0);
  EXPECT_EQ(h.prefs().values().size(), 1u);
  EXPECT_EQ(h.prefs().get("Coins"), 40);
  EXPECT_TRUE(ads->calls_of("show_interstitial").empty());
  EXPECT_TRUE(ads->calls_of("request_interstitial").empty());
}

}  // namespace

namespace {

// The real tutorial scene, pressed as a child would.
class BurgerTutorialScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene(9));
    h.seconds(0.6);  // the prompt is up
  }
  const std::string& sprite(const char* name) {
    return h.find(name)->get<stage::SpriteRenderer>()->sprite_name();
  }
  stage::testing::Harness h;
};

TEST_F(BurgerTutorialScene, YesPlaysTheWholeDemonstrationThenTheLevel) {
  ASSERT_TRUE(h.tap("Yes"));
  h.seconds(0.3);
  EXPECT_FALSE(h.find_path("Prompt")->active_self());
  EXPECT_TRUE(h.find("Skip")->get<stage::SpriteRenderer>()->enabled());
  h.seconds(9.2);
  EXPECT_EQ(sprite("Burger_on_Plate1"), "3");  // the patty is on the bun
  EXPECT_EQ(h.find("Hand1_Petty"), nullptr);   // carried and gone
  h.seconds(7.6);                              // 17.1 s: both served, the bubble not yet gone
  stage::Object* bubble = h.find("Character1")->child(1);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->child_count(), 1);  // both ordered items served: only the timer is left
  EXPECT_LT(bubble->child(0)->local_scale().x, 1.0f);
  h.seconds(2.6);
  EXPECT_EQ(h.find("Points_Text")->get<stage::TextMesh>()->get_text(), "20");
  EXPECT_EQ(h.prefs().get("Coins"), 0);
  EXPECT_TRUE(h.audio_events().empty());  // the tutorial plays no sound, its buttons included
  h.seconds(1.5);
  EXPECT_EQ(h.world().scenes().current_index(), 4);
}

TEST_F(BurgerTutorialScene, NoGoesStraightToTheLevel) {
  ASSERT_TRUE(h.tap("No"));
  h.seconds(0.3);
  EXPECT_EQ(h.world().scenes().current_index(), 4);
}

}  // namespace
