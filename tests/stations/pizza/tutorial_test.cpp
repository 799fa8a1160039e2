// The pizza tutorial on scene 12: its exits, its key moments and the two baking timers.
#include <gtest/gtest.h>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"
#include "stations/pizza/Level4_Video.h"

namespace {

class PizzaTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sdk = std::make_unique<stage::RecordingAdsSdk>();
    ads = sdk.get();
    h.world().services().install_ads(std::move(sdk));
    ASSERT_TRUE(h.load_scene(12));
  }
  bool in_level() { return h.world().scenes().current_index() == 7; }
  // The prompt's buttons by pointer, once it is up.
  void press_prompt(const char* button) {
    h.seconds(0.55);
    ASSERT_TRUE(h.tap(button)) << button;
  }
  // Seconds from now until the level is running, at most `limit`.
  double seconds_until_level(double limit) {
    for (int f = 1; f <= limit * 60; ++f) {
      h.step();
      if (in_level()) return f / 60.0;
    }
    return -1;
  }
  std::string text(const char* name) { return h.get<stage::TextMesh>(name)->get_text(); }
  bool text_on(const char* name) { return h.get<stage::TextMesh>(name)->renderer_enabled; }
  bool on(const char* name) { return h.get<stage::SpriteRenderer>(name)->enabled(); }
  stage::testing::Harness h;
  stage::RecordingAdsSdk* ads = nullptr;
};

TEST_F(PizzaTutorial, ThePromptComesAfterHalfASecond) {
  h.step(30);
  EXPECT_FALSE(h.find_path("Prompt")->active_self());
  h.step(1);
  EXPECT_TRUE(h.find_path("Prompt")->active_self());
  EXPECT_TRUE(on("Black_Bg"));
}

TEST_F(PizzaTutorial, NoLoadsTheLevelHalfASecondLater) {
  press_prompt("No");
  double t = seconds_until_level(2);
  EXPECT_GT(t, 0.5);
  EXPECT_LT(t, 0.65);
  EXPECT_TRUE(ads->calls().empty());
}

TEST_F(PizzaTutorial, SkipLoadsTheLevelUntilItsButtonGoesOff) {
  struct Case {
    double press_at;  // seconds after yes
    bool loads;
  };
  for (const Case& c : {Case{1.0, true}, Case{20.0, true}, Case{30.5, false}}) {
    SCOPED_TRACE(c.press_at);
    SetUp();
    press_prompt("Yes");
    h.seconds(c.press_at);
    ASSERT_TRUE(h.tap("Skip"));
    double t = seconds_until_level(c.loads ? 1 : 0.9);
    if (c.loads) {
      EXPECT_GT(t, 0.45);
      EXPECT_LT(t, 0.65);
    } else {
      EXPECT_EQ(t, -1);  // the demonstration ends by itself at 31.7 s
    }
  }
}

TEST_F(PizzaTutorial, TheDemonstrationServesThreeItemsBakesTwiceAndLoadsTheLevel) {
  press_prompt("Yes");
  stage::Object* bubble = h.find("Character3")->child(1);
  ASSERT_EQ(bubble->child_count(), 4);
  h.seconds(0.3);
  EXPECT_FALSE(h.find_path("Prompt")->active_self());
  EXPECT_TRUE(on("Skip"));
  // The pizza's bake: on with the door from 12.2 s, 0:00 to 0:08, off with the door at 17.2 s.
  h.seconds(12.5 - 0.3);
  EXPECT_TRUE(text_on("Timer"));
  EXPECT_TRUE(on("Oven_Close"));
  EXPECT_TRUE(h.find("Pizza_Plate2") == nullptr);
  h.seconds(16.8 - 12.5);
  EXPECT_EQ(text("Timer"), "0:08");
  h.seconds(17.3 - 16.8);
  EXPECT_FALSE(text_on("Timer"));
  EXPECT_FALSE(on("Oven_Close"));
  // The pizza served at 19.6 s, the nachos' bake from 21.4 s.
  h.seconds(19.8 - 17.3);
  EXPECT_EQ(bubble->child_count(), 3);
  h.seconds(22.0 - 19.8);
  EXPECT_TRUE(text_on("Timer1"));
  EXPECT_TRUE(on("Oven_Close"));
  EXPECT_EQ(text("Timer1"), "0:00");
  EXPECT_EQ(item::sprite_name(h.find("Coke_Machine_Button")), "getting ready");
  h.seconds(23.5 - 22.0);
  EXPECT_EQ(item::sprite_name(h.find("Coke_Machine_Button")), "ready");
  // The cola served at 25.6 s, the nachos at 28.1 s; the timer off as the oven opens.
  h.seconds(26.6 - 23.5);
  EXPECT_EQ(bubble->child_count(), 2);
  EXPECT_FALSE(text_on("Timer1"));
  EXPECT_FALSE(on("Oven_Close"));
  h.seconds(28.3 - 26.6);
  EXPECT_EQ(bubble->child_count(), 1);
  // The coin counts 20 and Skip takes no press from 30.2 s; the level at 31.7 s.
  h.seconds(30.4 - 28.3);
  EXPECT_EQ(text("Points_Text"), "20");
  EXPECT_FALSE(h.get<SpriteButton>("Skip")->enabled());
  double t = seconds_until_level(2);
  EXPECT_GT(t, 31.7 - 30.4 - 0.05);
  EXPECT_LT(t, 31.7 - 30.4 + 0.1);
  EXPECT_EQ(h.prefs().get("Coins"), 0);  // nothing stored
  EXPECT_TRUE(ads->calls().empty());
  EXPECT_EQ(h.audio_events().size(), 0u);
}

}  // namespace
