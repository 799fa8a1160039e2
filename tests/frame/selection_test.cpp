// The station selection: the start sequence, buying with exactly enough and too few coins,
// entering a station, unusual unlock values, and stations whose scenes are not built yet.
#include <gtest/gtest.h>

#include <map>

#include "engine/stage.h"
#include "frame/GameManager.h"
#include "frame/PrefKeys.h"
#include "frame/SpriteButton.h"
#include "tests/frame/frame_game.h"

namespace {

using frame_test::FrameGame;
using frame_test::GameOptions;

// "$" + to_string(...) would trip GCC 12's false -Wrestrict in an -O3 build.
std::string dollars(int amount) {
  std::string text = "$";
  text += std::to_string(amount);
  return text;
}

// One station that is sold for coins. `message` goes to the Selection object, `key` is the
// preference holding the unlock value, and `tag` names the price object under `button`.
// `selection` is what GameManager must hold after entry. `level` and `tutorial` are the scenes
// taken away in the unbuilt tests.
struct StationCase {
  const char* message;
  const char* key;
  int price;
  const char* button;
  const char* tag;
  const char* picture;
  int selection;
  int level, tutorial;
};

const StationCase kStations[] = {
    {"pizza_btn", "pizza", 2000, "Pizza_Button", "Pizza_Price", "4", 1, 7, 12},
    {"ice_land_btn", "Ice", 1500, "Ice_Land_Button", "Ice_Land_Price", "2", 3, 8, 13},
    {"beach_btn", "beach", 1000, "Beach_Button", "Beach_Price", "3", 4, 5, 10},
    {"desert_btn", "desert", 500, "Desert_Button", "Desert_Price", "5", 5, 6, 11},
};
// A reference into the table, not a copy: the next-visit test leaves this row out by comparing
// addresses. Index 3 must keep naming the desert row if rows are added or moved.
const StationCase& kDesert = kStations[3];

const stage::Color kWhite{1, 1, 1, 1};

GameOptions selection_only(std::set<int> missing = {}) {
  GameOptions o;
  for (int i : missing) o.stand_ins.erase(i);
  o.stand_ins.insert({0, 1, 3});
  return o;
}

class SelectionTest : public ::testing::Test {
 protected:
  // A visit of the selection scene with these preferences; one frame runs (the start step).
  stage::testing::Harness& visit(const std::map<std::string, int>& prefs = {}) {
    // Preferences last from one visit to the next within a test. That is how a second visit() with
    // no arguments can find a station already bought.
    auto& h = game_->launch();
    // Set before the scene loads, so that its start step already sees the coins and unlock values.
    for (const auto& [k, v] : prefs) h.prefs().set(k, v);
    // GameManager is a single shared instance. Without the reset, a selection left by an earlier
    // case could pass for the result of this one.
    GameManager::Instance().selection = 0;
    EXPECT_TRUE(h.load_scene(2));
    h.step();
    return h;
  }
  // Goes straight to the Selection object, past the buttons, so a test need not wait until they
  // have flown in.
  void send(const char* message) { stage::send(h().find("Selection"), message); }
  stage::testing::Harness& h() { return game_->h(); }
  std::string coins_text() { return h().get<stage::TextMesh>("Coins_text")->get_text(); }
  // A pop-up is hidden by switching off its renderer and collider. The check inside makes callers
  // fail as well when the two disagree, as with a pop-up that is seen but blocks nothing.
  bool shown(const char* pop_up) {
    stage::Object* o = h().find(pop_up);
    bool renderer = o->get<stage::SpriteRenderer>()->enabled();
    EXPECT_EQ(o->get<stage::BoxCollider>()->enabled(), renderer) << pop_up;
    return renderer;
  }
  // Relies on the lock being the button's first child in the scene.
  stage::Object* lock(const StationCase& s) { return h().find(s.button)->child(0); }
  stage::Object* tag(const StationCase& s) {
    return h().find_path(std::string(s.button) + "/" + s.tag);
  }

  std::unique_ptr<FrameGame> game_ = std::make_unique<FrameGame>(selection_only());
};

TEST_F(SelectionTest, ABalanceEqualToThePriceBuysAndEntersOneSecondLater) {
  for (const StationCase& s : kStations) {
    SCOPED_TRACE(s.key);
    auto& h = visit({{pref_keys::kCoins, s.price}});
    EXPECT_EQ(coins_text(), dollars(s.price));
    send(s.message);
    EXPECT_EQ(h.prefs().get(s.key), 1);
    EXPECT_EQ(h.prefs().get(pref_keys::kCoins), 0);
    EXPECT_EQ(coins_text(), "0");  // the bare number, without "$"
    EXPECT_FALSE(lock(s)->active_self());
    EXPECT_FALSE(tag(s)->active_self());
    EXPECT_FALSE(h.find(s.button)->get<SpriteButton>()->enabled());
    // Switched off as it is entered, the station just bought keeps its colours.
    EXPECT_FALSE(h.find(s.button)->get<stage::SpriteRenderer>()->greyed);
    stage::Object* picture = h.find(s.picture);
    EXPECT_FALSE(picture->get<stage::SpriteRenderer>()->greyed);
    EXPECT_EQ(picture->get<stage::SpriteRenderer>()->color, kWhite);
    // Not all pictures need have a child, and child(0) may be read just where there is one.
    if (picture->child_count() > 0) {
      EXPECT_EQ(picture->child(0)->get<stage::SpriteRenderer>()->color, kWhite);
    }
    // 60 frames make one second: after 59 the selection must still be loaded, and the 60th brings
    // scene 3.
    h.step(59);
    EXPECT_EQ(game_->scene(), 2);
    h.step();
    EXPECT_EQ(game_->scene(), 3);
    EXPECT_EQ(GameManager::Instance().selection, s.selection);
  }
}

TEST_F(SelectionTest, ABalanceOneBelowThePriceShowsThePopUpForOneAndAHalfSecondsAndChangesNothing) {
  for (const StationCase& s : kStations) {
    SCOPED_TRACE(s.key);
    auto& h = visit({{pref_keys::kCoins, s.price - 1}});
    send(s.message);
    EXPECT_TRUE(shown("Pop_Up"));
    h.step(89);
    EXPECT_TRUE(shown("Pop_Up"));
    h.step();
    EXPECT_FALSE(shown("Pop_Up"));
    h.seconds(3);
    EXPECT_EQ(game_->scene(), 2);
    // Asks whether the key exists instead of reading it, so that even a stored 0 counts as a
    // change.
    EXPECT_FALSE(h.prefs().has(s.key));
    EXPECT_EQ(h.prefs().get(pref_keys::kCoins), s.price - 1);
    EXPECT_EQ(coins_text(), dollars(s.price - 1));
    EXPECT_TRUE(lock(s)->active_self());
    EXPECT_TRUE(h.find(s.button)->get<SpriteButton>()->enabled());
    EXPECT_EQ(GameManager::Instance().selection, 0);
  }
}

TEST_F(SelectionTest, TheNextVisitHidesTheBoughtStationsLockAndTagAndKeepsItsPictureColour) {
  visit({{pref_keys::kCoins, 600}});
  const stage::Color scene_colour = h().find(kDesert.picture)->get<stage::SpriteRenderer>()->color;
  // Were the scene's own colour white, the later check could not tell a picture left alone from
  // one turned white by the purchase.
  ASSERT_NE(scene_colour, kWhite);
  send(kDesert.message);
  // Longer than the one-second wait, so the first visit has ended in scene 3 before the next
  // begins. The balance is then 600 - 500 = 100.
  h().seconds(1.5);

  visit();
  EXPECT_EQ(coins_text(), "$100");
  EXPECT_FALSE(lock(kDesert)->active_self());
  EXPECT_FALSE(tag(kDesert)->active_self());
  EXPECT_EQ(h().find(kDesert.picture)->get<stage::SpriteRenderer>()->color, scene_colour);
  for (const StationCase& s : kStations)
    if (&s != &kDesert) {
      EXPECT_TRUE(lock(s)->active_self()) << s.key;
    }

  // A bought station is entered without a second purchase.
  send(kDesert.message);
  // 100 coins would not pay the price of 500 again, so reaching scene 3 with the balance unchanged
  // shows that the stored unlock was used.
  EXPECT_EQ(h().prefs().get(pref_keys::kCoins), 100);
  h().step(60);
  EXPECT_EQ(game_->scene(), 3);
  EXPECT_EQ(GameManager::Instance().selection, kDesert.selection);
}

TEST_F(SelectionTest, TheBurgerStationIsEnteredPointThreeSecondsAfterItsMessageWithNoCoins) {
  auto& h = visit();
  send("burger_btn");
  // 0.3 s is 18 frames: 17 here, and the one that enters below.
  h.step(17);
  EXPECT_EQ(game_->scene(), 2);
  h.step();
  EXPECT_EQ(game_->scene(), 3);
  EXPECT_EQ(GameManager::Instance().selection, 2);
}

TEST_F(SelectionTest, AnUnlockValueOtherThanZeroOrOneNeitherSellsNorEnters) {
  // The balance covers the price of 500 ten times over, so it is the value 2 alone that stops the
  // sale.
  auto& h = visit({{pref_keys::kCoins, 5000}, {kDesert.key, 2}});
  EXPECT_TRUE(lock(kDesert)->active_self());
  EXPECT_TRUE(tag(kDesert)->active_self());
  send(kDesert.message);
  EXPECT_FALSE(shown("Pop_Up"));
  h.seconds(3);
  EXPECT_EQ(game_->scene(), 2);
  EXPECT_EQ(h.prefs().get(kDesert.key), 2);
  EXPECT_EQ(h.prefs().get(pref_keys::kCoins), 5000);
}

TEST_F(SelectionTest, ASecondRefusedPressDoesNotKeepThePopUpLonger) {
  auto& h = visit({{pref_keys::kCoins, 10}});
  send("pizza_btn");
  h.step(30);
  send("beach_btn");
  // 30 + 59 = 89 frames since the first press, one short of 1.5 s. Had the second press restarted
  // the wait, the pop-up would stay until frame 120.
  h.step(59);
  EXPECT_TRUE(shown("Pop_Up"));
  h.step();  // 1.5 s after the first press
  EXPECT_FALSE(shown("Pop_Up"));
}

TEST_F(SelectionTest, ASecondPurchaseBeforeTheLoadIsKeptAndTheFirstStationIsEntered) {
  // Exactly enough for both stations, 500 + 1000.
  auto& h = visit({{pref_keys::kCoins, 1500}});
  send(kDesert.message);
  h.step(10);
  send("beach_btn");
  EXPECT_EQ(h.prefs().get("beach"), 1);
  EXPECT_EQ(h.prefs().get(pref_keys::kCoins), 0);
  // 10 + 50 = 60 frames after the first purchase. The second one's own second would end at frame
  // 70, by which time scene 3 is loaded with the desert's selection.
  h.step(50);
  EXPECT_EQ(game_->scene(), 3);
  EXPECT_EQ(GameManager::Instance().selection, kDesert.selection);
}

TEST_F(SelectionTest, StartSequenceGrowsTheTagsAndFliesTheButtonsIn) {
  struct FlyIn {
    const char* button;
    int made_in_frame;  // 0.5 s, then one every 0.3 s
    float x, y;
  };
  const FlyIn fly_ins[] = {
      {"Pizza_Button", 31, -3.13f, 1.42f},    {"Desert_Button", 49, 0.73f, 1.82f},
      {"Beach_Button", 67, 3.48f, 0.11f},     {"Ice_Land_Button", 85, -0.46f, 0.22f},
      {"Burger_Button", 103, -3.33f, -1.98f},
  };
  auto& h = visit();
  // Taken from one button but compared with all five below, since they wait at the same height
  // before flying in.
  const float rest_y = h.find("Burger_Button")->position().y;
  h.step(30);  // frame 31: the 0.5 s tag tweens have ended
  for (const StationCase& s : kStations) {
    EXPECT_EQ(tag(s)->local_scale().x, 0.7f) << s.tag;
    EXPECT_EQ(tag(s)->local_scale().z, 0.0f) << s.tag;
  }
  // Takes a frame number counted from the scene's start, not a distance. From frame 31,
  // step_to(31) steps 0 frames and step_to(49) steps 18. The targets must not go backwards, or the
  // count turns negative.
  auto step_to = [&](int frame) { h.step(frame - static_cast<int>(h.world().clock().frame)); };
  // Each move is made in its frame and takes its first step in the next one.
  for (const FlyIn& f : fly_ins) {
    step_to(f.made_in_frame);
    EXPECT_EQ(h.find(f.button)->position().y, rest_y) << f.button;
  }
  // Frame 163, about 2.7 s in, when the last button has landed too. The positions are compared
  // exactly, so a move must end on its target and not just near it.
  step_to(fly_ins[4].made_in_frame + 60);
  for (const FlyIn& f : fly_ins) {
    EXPECT_EQ(h.find(f.button)->position().x, f.x) << f.button;
    EXPECT_EQ(h.find(f.button)->position().y, f.y) << f.button;
  }
}

TEST_F(SelectionTest, TheShownPopUpBlocksTheButtonsBehindIt) {
  auto& h = visit();
  h.seconds(3);  // every button has flown in
  // With no coins stored the desert is refused, which brings up the pop-up.
  send(kDesert.message);
  h.tap("Burger_Button");
  // Longer than the burger station's wait of 0.3 s, so a tap that got through would have changed
  // the scene by now.
  h.seconds(0.5);
  EXPECT_EQ(game_->scene(), 2);
  h.seconds(1.2);  // the pop-up is gone
  h.tap("Burger_Button");
  EXPECT_GE(game_->frames_until([&] { return game_->scene() == 3; }, 60), 0);
}

TEST_F(SelectionTest, TappingAStationButtonBuysIt) {
  auto& h = visit({{pref_keys::kCoins, 500}});
  h.seconds(3);
  h.tap(kDesert.button);
  // Entry takes 60 frames from the message. The other 30 leave room for the button's own press
  // before it sends.
  EXPECT_GE(game_->frames_until([&] { return game_->scene() == 3; }, 90), 0);
  EXPECT_EQ(h.prefs().get(kDesert.key), 1);
  EXPECT_EQ(GameManager::Instance().selection, kDesert.selection);
}

// Stations whose scenes are not in the build list cannot be bought or entered.
TEST(SelectionUnbuilt, AStationWithoutItsScenesStaysLockedAndShowsTheComingSoonPopUp) {
  for (const StationCase& s : kStations) {
    for (int stored : {0, 1}) {
      SCOPED_TRACE(std::string(s.key) + " stored " + std::to_string(stored));
      FrameGame game(selection_only({s.level, s.tutorial}));
      auto& h = game.launch();
      h.prefs().set(pref_keys::kCoins, 5000);
      // Stored 0 leaves the key unset, which reads back as 0 at the end. Stored 1 is a station
      // already bought, and even that must show its lock and refuse entry.
      if (stored) h.prefs().set(s.key, 1);
      ASSERT_TRUE(h.load_scene(2));
      h.step();
      EXPECT_TRUE(h.find(s.button)->child(0)->active_self());
      stage::send(h.find("Selection"), s.message);
      stage::Object* soon = h.find("Soon_Pop_Up");
      EXPECT_TRUE(soon->get<stage::SpriteRenderer>()->enabled());
      EXPECT_TRUE(soon->get<stage::BoxCollider>()->enabled());
      EXPECT_FALSE(h.find("Pop_Up")->get<stage::SpriteRenderer>()->enabled());
      h.step(90);
      EXPECT_FALSE(soon->get<stage::SpriteRenderer>()->enabled());
      h.seconds(3);
      EXPECT_EQ(game.scene(), 2);
      EXPECT_EQ(h.prefs().get(pref_keys::kCoins), 5000);
      EXPECT_EQ(h.prefs().get(s.key), stored);
    }
  }
}

TEST(SelectionUnbuilt, TheBurgerStationWithoutItsScenesIsNotEntered) {
  // Scenes 4 and 9 are the burger station's. It has no price, so no unlock value or balance plays
  // a part here.
  FrameGame game(selection_only({4, 9}));
  auto& h = game.launch();
  ASSERT_TRUE(h.load_scene(2));
  h.step();
  stage::send(h.find("Selection"), "burger_btn");
  EXPECT_TRUE(h.find("Soon_Pop_Up")->get<stage::SpriteRenderer>()->enabled());
  h.seconds(3);
  EXPECT_EQ(game.scene(), 2);
}

}  // namespace
