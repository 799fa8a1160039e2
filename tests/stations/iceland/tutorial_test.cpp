// The ice-land tutorial on the real scene: its exits and their times, the demonstration's key
// moments, and that it plays without a missing object, a sound or a stored value.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/iceland/Level5_Video.h"

namespace {

// A button sends its message when the finger is lifted after its press scale, 5 frames after
// a tap begins.
constexpr double kTapToMessage = 5 / 60.0;

class IceTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<stage::testing::Harness>();
    ASSERT_TRUE(h->load_scene(13));
  }
  int scene() { return h->world().scenes().current_index(); }
  bool renderer_on(const char* name) {
    return h->find(name)->get<stage::SpriteRenderer>()->enabled();
  }
  // Seconds from now until the level scene runs.
  double seconds_until_level(double most = 40) {
    for (int f = 1; f <= most * 60; ++f) {
      h->step();
      if (scene() == 8) return f / 60.0;
    }
    return -1;
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& l : h->log().lines())
      if (l.level != stage::LogLevel::Debug) out.push_back(l.text);
    return out;
  }
  std::unique_ptr<stage::testing::Harness> h;
};

TEST_F(IceTutorial, ThePromptComesAfterHalfASecondAndEachExitLoadsTheLevelAtItsTime) {
  struct Case {
    const char* button;
    double press_at;  // seconds after yes, for the skip
    double after;     // seconds from the tap until the level runs
  };
  const Case cases[] = {{"No", 0, 0.5}, {"Skip", 10, 0.5}, {"Skip", 29.3, 0.5}, {"Yes", 0, 30.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.press_at));
    SetUp();
    h->seconds(0.48);
    EXPECT_FALSE(h->find_path("Prompt")->active_self());
    h->seconds(0.05);
    EXPECT_TRUE(h->find_path("Prompt")->active_self());
    EXPECT_TRUE(renderer_on("Black_Bg"));
    if (std::string(c.button) == "Skip") {
      ASSERT_TRUE(h->tap("Yes"));
      h->seconds(c.press_at);
    }
    ASSERT_TRUE(h->tap(c.button));
    EXPECT_NEAR(seconds_until_level(), c.after + kTapToMessage, 1e-6);
  }
}

TEST_F(IceTutorial, SkipIsSwitchedOffNearTheEndAndTheDemonstrationEndsByItself) {
  h->seconds(0.6);
  ASSERT_TRUE(h->tap("Yes"));
  h->seconds(29.5);
  EXPECT_FALSE(h->find("Skip")->get<SpriteButton>()->enabled());
  ASSERT_TRUE(h->tap("Skip"));
  EXPECT_NEAR(seconds_until_level(), 30.9 - (29.5 - kTapToMessage) - 2 / 60.0, 1e-6);
}

TEST_F(IceTutorial, TheDemonstrationWorksBothLinesAndServesBothCups) {
  h->prefs().set("Coins", 70);
  h->seconds(0.6);
  ASSERT_TRUE(h->tap("Yes"));
  h->seconds(0.1);  // the demonstration's clock reads about 0.02 s from here on
  EXPECT_TRUE(h->find_path("Prompt")->active_self());  // until step 1
  h->seconds(0.2);
  EXPECT_FALSE(h->find_path("Prompt")->active_self());
  EXPECT_TRUE(renderer_on("Skip"));
  h->seconds(3.0);  // 3.3 s: the first cup is out, its jar pulses
  EXPECT_EQ(h->find("Coffe1_Cup")->get<stage::SpriteRenderer>()->color.a, 1);
  h->seconds(8.9);  // 12.2 s: machine 1 pours into its cup
  EXPECT_NEAR(h->find("Machine1_Lever")->euler().z, 20, 0.2);
  EXPECT_TRUE(h->find("Coffee1_Particle")->get<stage::ParticleSystem>()->is_playing());
  h->seconds(2.0);  // 14.2 s: cup 1 and its ordered drink are gone
  EXPECT_EQ(h->find("Coffe1_Cup"), nullptr);
  EXPECT_EQ(h->find("Order_No2"), nullptr);
  EXPECT_NE(h->find("Order_No1"), nullptr);
  h->seconds(6.1);  // 20.3 s: the milk pours at sorting order 6
  EXPECT_EQ(h->find("Milk")->get<stage::SpriteRenderer>()->order, 6);
  h->seconds(6.8);  // 27.1 s: cup 2 and its ordered drink are gone
  EXPECT_EQ(h->find("Coffe2_Cup"), nullptr);
  EXPECT_EQ(h->find("Order_No1"), nullptr);
  EXPECT_EQ(h->find("Milk")->get<stage::SpriteRenderer>()->order, 11);
  h->seconds(2.4);  // 29.5 s: the demo coin has flown and gone, the counter reads 20
  EXPECT_EQ(h->find("Character1")->child_count(), 1);  // the bubble is gone
  EXPECT_FALSE(renderer_on("Coin_Prefab"));
  EXPECT_EQ(h->find("Points_Text")->get<stage::TextMesh>()->get_text(), "20");
  h->seconds(0.5);  // 30.0 s: the closing pop-up
  EXPECT_TRUE(renderer_on("Pop_up1"));
  EXPECT_TRUE(h->find("Pop_up1")->child(0)->get<stage::SpriteRenderer>()->enabled());
  for (const char* o : {"Machine1_Button", "Machine2_Button", "Machine1_Lever", "Machine2_Lever"})
    EXPECT_NEAR(h->find(o)->euler().z, 0, 1e-2) << o;
  EXPECT_GT(seconds_until_level(), 0);
  EXPECT_EQ(h->prefs().get("Coins"), 70);  // nothing stored
  EXPECT_EQ(h->prefs().values().size(), 1u);
  EXPECT_TRUE(h->audio_events().empty());
  EXPECT_EQ(warnings(), std::vector<std::string>{});  // every object of the script is there
}

TEST_F(IceTutorial, TheStepsAddUpToTheTableTimes) {
  auto* tutorial = h->find("Tutorial")->get<Level5_Video>();
  auto steps = tutorial->steps();
  ASSERT_EQ(steps.size(), 61u);  // steps 0 to 60; the level loads as step 61
  // The start of a few steps, counted from yes.
  const std::pair<int, float> at[] = {{5, 2.9f},   {12, 6.1f},  {19, 9.4f},  {27, 14.0f},
                                      {33, 16.4f}, {41, 20.2f}, {50, 24.2f}, {55, 27.4f},
                                      {59, 29.4f}, {60, 29.9f}};
  float t = 0;
  size_t next = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (next < std::size(at) && at[next].first == static_cast<int>(i)) {
      EXPECT_NEAR(t, at[next].second, 1e-4) << "step " << i;
      ++next;
    }
    t += steps[i].wait;
  }
  EXPECT_NEAR(t, 30.9f, 1e-4);
}

}  // namespace
