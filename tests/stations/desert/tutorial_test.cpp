// The desert tutorial on scene 11: the prompt, every exit to the level, the demonstration's key
// moments and length, and the first and later visits from the station selection.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/harness.h"
#include "frame/GameManager.h"
#include "frame/SpriteButton.h"

namespace {

constexpr int kLevel = 6;
constexpr int kTutorial = 11;

class DesertTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<stage::testing::Harness>();
    ASSERT_TRUE(h->load_scene(kTutorial));
  }
  bool in_level() const { return h->world().scenes().current_index() == kLevel; }
  // Frames from the message of a prompt button (or Skip) until the level scene runs.
  int frames_until_level(const char* message) {
    stage::send(h->find("Tutorial"), message);
    for (int f = 1; f <= 60 * 30; ++f) {
      h->step();
      if (in_level()) return f;
    }
    return -1;
  }
  bool on(const char* name) const {
    stage::Object* o = h->find(name);
    return o && o->get<stage::SpriteRenderer>()->enabled();
  }
  std::unique_ptr<stage::testing::Harness> h;
};

TEST_F(DesertTutorial, ThePromptComesAfterHalfASecond) {
  h->step(30);
  EXPECT_FALSE(h->find_path("Prompt")->active_self());
  EXPECT_FALSE(on("Black_Bg"));
  h->step(1);
  EXPECT_TRUE(h->find_path("Prompt")->active_self());
  EXPECT_TRUE(on("Black_Bg"));
}

TEST_F(DesertTutorial, EveryExitLoadsTheLevel) {
  struct Case {
    const char* message;
    double before_s;  // how long the demonstration runs before the press
    double seconds;   // from the press until the level runs
  };
  // No and Skip wait half a second; yes plays the whole demonstration, 21.7 s.
  const Case cases[] = {
      {"no_btn", 0, 0.5}, {"yes_btn", 0, 21.7}, {"skip_btn", 5, 0.5}, {"skip_btn", 20.1, 0.5}};
  for (const Case& c : cases) {
    SetUp();
    h->seconds(0.6);
    if (c.before_s > 0) {
      stage::send(h->find("Tutorial"), "yes_btn");
      h->seconds(c.before_s);
    }
    // The load takes effect in the first frame after the wait.
    EXPECT_EQ(frames_until_level(c.message), static_cast<int>(c.seconds * 60 + 0.5))
        << c.message << " after " << c.before_s;
  }
}

TEST_F(DesertTutorial, SkipNoLongerAnswersFromNearTheEnd) {
  h->seconds(0.6);
  ASSERT_TRUE(h->tap("Yes"));
  h->seconds(20.3);  // step 38 has switched Skip off
  EXPECT_FALSE(h->get<SpriteButton>("Skip")->enabled());
  ASSERT_TRUE(h->tap("Skip"));
  h->seconds(0.7);
  EXPECT_FALSE(in_level());
  h->seconds(1);
  EXPECT_TRUE(in_level());
}

TEST_F(DesertTutorial, TheDemonstrationServesItsThreeItemsAndStoresNothing) {
  h->prefs().set("Coins", 70);
  h->seconds(0.6);
  stage::send(h->find("Tutorial"), "yes_btn");
  double now = 0;  // seconds since yes
  auto at = [&](double t) {
    h->seconds(t - now);
    now = t;
  };
  stage::Object* spoon = h->find("Spoon");
  stage::Object* bubble = h->find("Character5")->child(1);
  at(4.6);  // the first scoop is on the spoon at the first tub
  EXPECT_EQ(spoon->child(0)->get<stage::SpriteRenderer>()->color.a, 1.0f);
  EXPECT_NEAR(spoon->position().x, -1.53f, 1e-4);
  EXPECT_EQ(bubble->child_count(), 4);
  at(11.2);  // the ice cream is served
  EXPECT_EQ(bubble->child_count(), 3);
  EXPECT_EQ(h->find("Glass1"), nullptr);
  at(13.6);  // the bottle
  EXPECT_EQ(bubble->child_count(), 2);
  at(15.1);
  // The tapping hand was shown for 0.3 s of its 2 s turn (40 degrees at 20 a second, easing
  // out), then paused where it stood.
  stage::Object* hand = h->find("Main_Hand");
  auto turned = [](double s) { return 40 * (1 - std::pow(2.0, -10 * s / 2)); };
  EXPECT_FALSE(on("Main_Hand"));
  EXPECT_NEAR(hand->euler().x, turned(0.3), 1.0);
  at(18.0);  // the juice glass: only the timer is left
  EXPECT_EQ(bubble->child_count(), 1);
  EXPECT_LT(bubble->child(0)->local_scale().x, 1.0f);
  at(19.6);  // shown again over the coin, turning on from where it paused
  EXPECT_TRUE(on("Main_Hand"));
  EXPECT_NEAR(hand->local_position().x, 0.56f, 1e-5);
  at(20.3);
  EXPECT_NEAR(hand->euler().x, turned(0.6), 1.0);
  EXPECT_EQ(h->find("Points_Text")->get<stage::TextMesh>()->get_text(), "20");
  EXPECT_EQ(h->find("Character5")->child_count(), 1);
  at(20.8);
  EXPECT_TRUE(on("Pop_up1"));
  EXPECT_EQ(h->prefs().get("Coins"), 70);
  EXPECT_TRUE(h->audio_events().empty());
  EXPECT_FLOAT_EQ(h->find("Glass_Juice")->local_scale().y, 1.0f);  // full, and left so
  EXPECT_EQ(spoon->get<stage::SpriteRenderer>()->order, 6);
}

// From the station selection by pointer: the first visit buys the desert and goes through its
// tutorial, which marks the visit; the next visit goes straight to the level.
TEST(DesertVisits, TheFirstVisitShowsTheTutorialAndTheNextTheLevel) {
  stage::testing::Harness h;
  h.prefs().set("Coins", 600);
  auto visit = [&](int expected_scene) {
    ASSERT_TRUE(h.load_scene(2));
    h.seconds(3);  // the buttons have flown in
    ASSERT_TRUE(h.tap("Desert_Button"));
    int scene = -1;
    for (int f = 0; f < 60 * 8 && scene != expected_scene; ++f) {
      h.step();
      scene = h.world().scenes().current_index();
    }
    EXPECT_EQ(scene, expected_scene);
  };
  visit(kTutorial);
  EXPECT_EQ(h.prefs().get("desert"), 1);
  EXPECT_EQ(h.prefs().get("Coins"), 100);
  EXPECT_EQ(h.prefs().get("de"), 1);
  EXPECT_EQ(GameManager::Instance().selection, 5);
  visit(kLevel);
  EXPECT_EQ(h.prefs().get("Coins"), 100);
}

}  // namespace
