// EatScript: a tap hides the cursor and raises ActionDownEvent; the mask copy happens only with
// the game state's rate flag, inside the square of half-size 2.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "frame/EatScript.h"
#include "frame/GameManager.h"

namespace {

// The mask starts at (5, 3), away from every point tapped, so a copy found at the tap was really
// moved there. The plate is scaled to 10 by 7 so that taps outside the inner square still hit it.
const char* kScene = R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "DepthMask", "position": [5, 3, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg" } ] },
    { "name": "Plate", "scale": [10, 7, 1],
      "components": [ { "type": "BoxCollider" }, { "type": "EatScript" } ] } ] })";

// Counts by name among the roots of the scene, so a copy placed under another object would be
// missed.
int copies(stage::testing::Harness& h) {
  int n = 0;
  for (const auto& r : h.world().scene().roots())
    if (r->name() == "DepthMask(copy)") ++n;
  return n;
}

class EatScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene_json(kScene));
    h.step();
    eat = h.get<EatScript>("Plate");
    // Added after the first frame and counted in downs, which shows how many taps raised the
    // event.
    eat->ActionDownEvent.push_back([this] { ++downs; });
  }
  // The game state is reached through Instance() and not through the harness, so a flag left on
  // would carry over into the next test.
  void TearDown() override { GameManager::Instance().b_isRateCall = false; }

  stage::testing::Harness h;
  EatScript* eat = nullptr;
  int downs = 0;
};

TEST_F(EatScriptTest, ATapHidesTheCursorAndRaisesActionDownButCopiesNothing) {
  ASSERT_TRUE(h.world().input().cursor_visible);
  ASSERT_TRUE(h.tap(stage::Vec3{0.5f, 0.5f, 0}));
  EXPECT_FALSE(h.world().input().cursor_visible);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(copies(h), 0);
  // Without the flag not even the test of the square is begun.
  EXPECT_FALSE(h.logged("Rect Start"));
  ASSERT_TRUE(h.tap(stage::Vec3{1.5f, 1.5f, 0}));
  EXPECT_EQ(downs, 2);
  EXPECT_FALSE(h.world().input().cursor_visible);  // stays hidden
}

TEST_F(EatScriptTest, WithTheRateFlagATapInsideTheSquareCopiesTheMaskThere) {
  GameManager::Instance().b_isRateCall = true;
  struct Case {
    stage::Vec3 tap;
    bool copied;
  };
  // Two taps inside and two outside, each of the latter past the edge on one axis only, so both
  // axes are shown to be checked. At (2.1, 0) y is well inside and x alone is 0.1 too far.
  const Case cases[] = {
      {{0.5f, -1.5f, 0}, true},
      {{1.9f, 1.9f, 0}, true},
      {{2.1f, 0, 0}, false},   // x past the edge
      {{0, -2.5f, 0}, false},  // y past the edge
  };
  int expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tap.x) + ", " + std::to_string(c.tap.y));
    // Otherwise lines from an earlier tap would answer for this one, and the cases outside the
    // square would fail.
    h.world().log().clear();
    ASSERT_TRUE(h.tap(c.tap));
    EXPECT_TRUE(h.logged("Rect Start"));
    EXPECT_TRUE(h.logged("Rect End"));
    EXPECT_EQ(h.logged("In To The Rect Start"), c.copied);
    // Copies stay in the scene, so the count adds up over the cases: 1, 2, 2, 2.
    if (c.copied) ++expected;
    ASSERT_EQ(copies(h), expected);
    if (c.copied) {
      // The newest copy is the last root. The count has just been asserted, so the list is not
      // empty here.
      stage::Object* last = h.world().scene().roots().back().get();
      ASSERT_EQ(last->name(), "DepthMask(copy)");
      EXPECT_NEAR(last->position().x, c.tap.x, 0.01f);
      EXPECT_NEAR(last->position().y, c.tap.y, 0.01f);
      EXPECT_FLOAT_EQ(last->position().z, 0);
    }
  }
  // The event is raised for every tap on the plate, including the two that copied nothing.
  EXPECT_EQ(downs, 4);
}

}  // namespace
