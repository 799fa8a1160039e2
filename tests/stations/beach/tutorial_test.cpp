// The beach tutorial on its real scene, pressed as a child would: the demonstration's key
// moments, every exit to the level, and the way there from the station selection.
#include <gtest/gtest.h>

#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/GameManager.h"
#include "frame/Mediation.h"
#include "frame/SpriteButton.h"
#include "stations/beach/Level2_Video.h"
#include "stations/common/ItemState.h"

namespace {

constexpr int kBeachLevel = 5, kBeachTutorial = 10;

class BeachTutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sdk = std::make_unique<stage::RecordingAdsSdk>();
    ads = sdk.get();
    h.world().services().install_ads(std::move(sdk));
    h.prefs().set("Coins", 40);
    ASSERT_TRUE(h.load_scene(kBeachTutorial));
    h.seconds(0.6);  // the prompt is up
  }
  int scene() { return h.world().scenes().current_index(); }
  // Steps until this much time has passed since the demonstration started.
  void at(double seconds) {
    while (frames_ < seconds * 60 - 1e-6) {
      h.step();
      ++frames_;
    }
  }
  bool renderer_on(const char* name) {
    stage::Object* o = h.find(name);
    return o && o->get<stage::SpriteRenderer>()->enabled();
  }
  stage::Object* bubble() { return h.find("Character2")->child(1); }

  stage::testing::Harness h;
  stage::RecordingAdsSdk* ads = nullptr;
  int frames_ = 0;
};

TEST_F(BeachTutorial, TheStepTableAddsUpToThirtySeconds) {
  auto steps = h.find("Tutorial")->get<Level2_Video>()->steps();
  ASSERT_EQ(steps.size(), 50u);
  // When some steps run, from the yes press.
  const std::pair<int, float> starts[] = {{2, 0.7f},   {7, 4.7f},   {19, 11.7f}, {23, 14.3f},
                                          {28, 17.0f}, {33, 20.0f}, {43, 26.2f}, {47, 28.5f}};
  float t = 0;
  size_t next = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (next < std::size(starts) && starts[next].first == static_cast<int>(i)) {
      EXPECT_NEAR(t, starts[next].second, 1e-4) << "step " << i;
      ++next;
    }
    t += steps[i].wait;
  }
  EXPECT_NEAR(t, 30.0f, 1e-4);
}

TEST_F(BeachTutorial, YesPlaysTheDemonstrationAndLoadsTheLevelThirtySecondsLater) {
  // The yes message's routine runs step 0 in the frame it arrives: Skip shows.
  ASSERT_TRUE(h.tap("Yes"));
  int f = 0;
  while (!renderer_on("Skip") && f++ < 30) h.step();
  ASSERT_TRUE(renderer_on("Skip"));
  frames_ = 0;

  at(5.0);  // step 7: the first scoop on the spoon, the glass hint shown
  EXPECT_TRUE(item::shown(h.find("Spoon")->child(0)));
  EXPECT_TRUE(renderer_on("Hand_Icon2"));
  at(6.0);  // step 8: the scoop went into the glass
  EXPECT_FALSE(item::shown(h.find("Spoon")->child(0)));
  EXPECT_TRUE(item::shown(h.find("Glass1")->child(1)));
  EXPECT_FALSE(renderer_on("Hand_Icon2"));
  at(7.5);  // step 12: the same hint icon a second time
  EXPECT_TRUE(renderer_on("Hand_Icon2"));
  at(9.0);  // step 14: both slots filled
  EXPECT_TRUE(item::shown(h.find("Glass1")->child(2)));
  at(12.0);  // step 19: the ice cream served, the ordered ice cream (child 3) removed
  EXPECT_EQ(h.find("Glass1"), nullptr);
  ASSERT_EQ(bubble()->child_count(), 3);
  EXPECT_EQ(bubble()->child(2)->name(), "Juice_Order");
  stage::Object* ind = h.find_path("Juice_Machine/Drop_Zone");
  EXPECT_FALSE(ind->active_self());
  at(13.5);  // between steps 21 and 23 the drop zone shows
  EXPECT_TRUE(ind->active_self());
  at(14.5);
  EXPECT_FALSE(ind->active_self());
  at(17.2);  // step 28: the tapping hand shown at its place
  EXPECT_TRUE(renderer_on("Main_Hand"));
  at(20.1);  // step 33: the juice served
  EXPECT_EQ(h.find("Glass"), nullptr);
  ASSERT_EQ(bubble()->child_count(), 2);
  EXPECT_EQ(bubble()->child(1)->name(), "PopCorn_Order");
  at(24.5);  // step 40: popped
  EXPECT_EQ(item::sprite_name(h.find("PopCorn")), "00");
  at(26.8);  // step 44: the bubble goes, the coin shows
  EXPECT_EQ(h.find("Character2")->child_count(), 1);
  EXPECT_TRUE(renderer_on("Coin_Prefab"));
  at(28.6);  // step 47
  EXPECT_EQ(h.find("Points_Text")->get<stage::TextMesh>()->get_text(), "30");
  EXPECT_FALSE(h.find("Skip")->get<SpriteButton>()->enabled());
  EXPECT_TRUE(renderer_on("Skip"));  // its picture stays
  at(29.95);
  EXPECT_EQ(scene(), kBeachTutorial);
  at(30.05);
  EXPECT_EQ(scene(), kBeachLevel);
  // Display only: the coins, the first-visit key and the adverts are untouched.
  EXPECT_EQ(h.prefs().get("Coins"), 40);
  EXPECT_EQ(h.prefs().values().size(), 1u);
  EXPECT_TRUE(ads->calls_of("show_interstitial").empty());
}

TEST_F(BeachTutorial, NoAndSkipLoadTheLevelAfterAThirdOfASecond) {
  struct Case {
    const char* name;
    double skip_at;  // < 0: no is pressed on the prompt
  };
  for (const Case& c : {Case{"no", -1}, Case{"skip at once", 0.3}, Case{"skip at step 46", 28.1}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.skip_at < 0) {
      ASSERT_TRUE(h.tap("No"));
    } else {
      ASSERT_TRUE(h.tap("Yes"));
      frames_ = 0;
      at(c.skip_at);
      ASSERT_TRUE(h.tap("Skip"));
    }
    int frames = 0;
    while (scene() != kBeachLevel && frames < 60) {
      h.step();
      ++frames;
    }
    EXPECT_EQ(scene(), kBeachLevel);
    EXPECT_EQ(frames, 23);  // the tap's second frame, the button's scale-up, then 0.3 s
  }
}

TEST_F(BeachTutorial, SkipIsOffFromStepFortySeven) {
  ASSERT_TRUE(h.tap("Yes"));
  frames_ = 0;
  at(28.7);
  ASSERT_TRUE(h.tap("Skip"));
  h.seconds(0.5);
  EXPECT_EQ(scene(), kBeachTutorial);
}

// From the station selection, by pointer, on the real scenes.
class BeachRoute : public ::testing::Test {
 protected:
  stage::testing::Harness& visit(int coins, bool bought, bool visited) {
    h = std::make_unique<stage::testing::Harness>();
    h->world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
    stage::create_object("Ads")->add<Mediation>();
    h->prefs().set("Coins", coins);
    if (bought) h->prefs().set("beach", 1);
    if (visited) h->prefs().set("be", 1);
    EXPECT_TRUE(h->load_scene(2));
    h->seconds(3);  // the buttons have flown in
    return *h;
  }
  int scene() const { return h->world().scenes().current_index(); }
  // Frames stepped until the scene runs, at most max_frames; -1 if it never does.
  int frames_until_scene(int index, int max_frames) {
    for (int f = 0; f <= max_frames; ++f) {
      if (scene() == index) return f;
      h->step();
    }
    return -1;
  }
  std::unique_ptr<stage::testing::Harness> h;
};

TEST_F(BeachRoute, BuyingWithEnoughCoinsOpensTheTutorialOnceAndTheLevelAfter) {
  struct Case {
    const char* name;
    int coins;
    bool bought, visited;
    int coins_after;
    int reaches;
  };
  const Case cases[] = {
      {"first visit, bought now", 1000, false, false, 0, kBeachTutorial},
      {"first visit, bought before", 30, true, false, 30, kBeachTutorial},
      {"later visit", 30, true, true, 30, kBeachLevel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& h = visit(c.coins, c.bought, c.visited);
    ASSERT_TRUE(h.tap("Beach_Button"));
    EXPECT_GE(frames_until_scene(3, 120), 0);
    EXPECT_EQ(GameManager::Instance().selection, 4);
    EXPECT_EQ(h.prefs().get("Coins"), c.coins_after);
    EXPECT_EQ(h.prefs().get("beach"), 1);
    EXPECT_GE(frames_until_scene(c.reaches, 60 * 8), 0);
    EXPECT_EQ(h.prefs().get("be"), 1);
  }
}

TEST_F(BeachRoute, TooFewCoinsShowThePopUpAndKeepTheBeachLocked) {
  auto& h = visit(999, false, false);
  ASSERT_TRUE(h.tap("Beach_Button"));
  h.step(5);
  EXPECT_TRUE(h.find("Pop_Up")->get<stage::SpriteRenderer>()->enabled());
  EXPECT_FALSE(h.find("Soon_Pop_Up")->get<stage::SpriteRenderer>()->enabled());
  h.seconds(3);
  EXPECT_EQ(scene(), 2);
  EXPECT_EQ(h.prefs().get("Coins"), 999);
  EXPECT_EQ(h.prefs().get("beach"), 0);
}

}  // namespace
