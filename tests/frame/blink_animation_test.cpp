// BlinkAnimation: when each frame shows, once and looping, the backward run on a named object,
// and the frame lists too short to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "frame/BlinkAnimation.h"

namespace {

// One change of sprite as watch() saw it, also used for the expected lists. The sprite is given by
// its path.
struct Change {
  double at;  // seconds after the first frame
  std::string sprite;
};

// Steps frame by frame and notes each time the sprite of `name` changes.
std::vector<Change> watch(stage::testing::Harness& h, const std::string& name, double seconds) {
  // The first frame is stepped before the time and the sprite are read, so a sprite set in that
  // frame is the starting point and not a change. Times are counted from the end of this frame.
  h.step();
  const double t0 = h.world().clock().time;
  std::vector<Change> out;
  const stage::Sprite* last = h.get<stage::SpriteRenderer>(name)->sprite;
  while (h.world().clock().time - t0 < seconds) {
    h.step();
    const stage::Sprite* now = h.get<stage::SpriteRenderer>(name)->sprite;
    // Only a difference from the frame before is noted, so the same sprite set twice in a row
    // would not show up. A renderer left without a sprite is listed as (none).
    if (now != last) out.push_back({h.world().clock().time - t0, now ? now->path : "(none)"});
    last = now;
  }
  return out;
}

// The frame list is pasted in as JSON text, so the caller passes a whole array such as [] or
// kThree. The face starts on burger/001, which is not in kThree, so the first frame counts as a
// change.
std::string scene(const std::string& frames, bool loop) {
  return R"({ "objects": [ { "name": "Face", "components": [
      { "type": "SpriteRenderer", "sprite": "burger/001" },
      { "type": "BlinkAnimation", "time": 0.5, "loop": )" +
         std::string(loop ? "true" : "false") + R"(, "animArray": )" + frames + " } ] } ] }";
}

const std::string kThree = R"(["burger/1", "burger/2", "burger/3"])";

TEST(BlinkAnimationTest, FramesComeEveryHalfSecondAndALoopStartsAgainWithFrameZero) {
  struct Case {
    bool loop;
    std::vector<Change> expected;
  };
  // With 0.5 s a frame, three frames end at 1.5 s. The loop shows burger/1 again at 2.0 s, one
  // interval after burger/3, with no extra pause between rounds.
  const Case cases[] = {
      {false, {{0.5, "burger/1"}, {1.0, "burger/2"}, {1.5, "burger/3"}}},
      {true,
       {{0.5, "burger/1"},
        {1.0, "burger/2"},
        {1.5, "burger/3"},
        {2.0, "burger/1"},
        {2.5, "burger/2"},
        {3.0, "burger/3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loop ? "loop" : "once");
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene_json(scene(kThree, c.loop)));
    // 3.2 s lies between the loop's sixth change at 3.0 s and its seventh at 3.5 s, so two full
    // rounds are seen. For the single run it leaves 1.7 s in which a further change would be
    // caught.
    auto changes = watch(h, "Face", 3.2);
    ASSERT_EQ(changes.size(), c.expected.size());
    for (size_t i = 0; i < changes.size(); ++i) {
      EXPECT_NEAR(changes[i].at, c.expected[i].at, 1e-6) << "change " << i;
      EXPECT_EQ(changes[i].sprite, c.expected[i].sprite) << "change " << i;
    }
  }
}

// The looping case matters most here: a loop over no frames must end its routine, not go round for
// ever. The sprite keeps the name 001 it was loaded with.
TEST(BlinkAnimationTest, AnEmptyFrameListEndsWithAWarningAndLeavesTheSprite) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene_json(scene("[]", loop)));
    h.step(3);
    EXPECT_TRUE(h.logged("BlinkAnimation on \"Face\": no frames to play"));
    EXPECT_EQ(h.world().running_routines(), 0);
    EXPECT_EQ(h.get<stage::SpriteRenderer>("Face")->sprite_name(), "001");
  }
}

// Builds a JSON array of fourteen different paths, the number repeatAnimation asks for. As no two
// neighbours are equal, watch() sees every step of the run.
std::string fourteen_frames() {
  std::vector<std::string> paths = {
      "burger/1", "burger/2",  "burger/3",  "burger/4",  "burger/5",   "burger/6",   "burger/7",
      "burger/8", "burger/10", "burger/14", "burger/15", "burger/001", "burger/002", "burger/003"};
  std::string out = "[";
  // The comma goes in front of each path but the first, which leaves none at the end of the array.
  for (size_t i = 0; i < paths.size(); ++i) out += (i ? ", \"" : "\"") + paths[i] + "\"";
  return out + "]";
}

TEST(BlinkAnimationTest, RepeatAnimationPlaysFourteenFramesBackwardsOnTheNamedObject) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
      { "name": "Player", "components": [
        { "type": "BlinkAnimation", "time": 0.25, "animArray": )" +
                                fourteen_frames() + R"( } ] },
      { "name": "Other", "components": [ { "type": "SpriteRenderer", "sprite": "burger/bread" } ] }
    ] })"));
  auto* blink = h.get<BlinkAnimation>("Player");
  // Its own frames need a renderer it does not have: that run ends with a warning.
  h.step();
  // The run begins here, before the first step inside watch(), so it is one frame ahead of the
  // times watch() reports.
  blink->repeatAnimation("Other");
  std::vector<Change> changes = watch(h, "Other", 4.0);
  ASSERT_EQ(changes.size(), 14u);
  for (int k = 0; k < 14; ++k) {
    // Step k comes 0.25 * (k + 1) s after the call, less the one frame watch() steps before it
    // starts its clock. Step 0 is due at 0.25 s less a frame, and step 13 at 3.5 s less a frame,
    // well inside the 4 s watched.
    EXPECT_NEAR(changes[k].at, 0.25 * (k + 1) - h.delta(), 1e-6) << "step " << k;
    // Backwards: step 0 shows animArray[13] and step 13 shows animArray[0].
    EXPECT_EQ(changes[k].sprite, blink->animArray[13 - k]->path) << "step " << k;
  }
  EXPECT_EQ(h.world().running_routines(), 0);
}

TEST(BlinkAnimationTest, RepeatAnimationWithTooFewFramesOrNoTargetEndsWithAWarning) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
      { "name": "Player", "components": [
        { "type": "SpriteRenderer", "sprite": "burger/bread" },
        { "type": "BlinkAnimation", "time": 0.25, "animArray": )" +
                                kThree + R"( } ] } ] })"));
  auto* blink = h.get<BlinkAnimation>("Player");
  h.seconds(1);  // its own three frames are done
  blink->repeatAnimation("Player");
  // Checked before any further frame is stepped, so the length of the list is tested in the call
  // itself and not after the first wait.
  EXPECT_TRUE(h.logged("BlinkAnimation.repeatAnimation: needs 14 frames, has 3"));
  h.seconds(4);
  // Still the last frame of its own run: the refused call changed no sprite in the 4 s since.
  EXPECT_EQ(h.get<stage::SpriteRenderer>("Player")->sprite_name(), "3");

  // Fills the list up to fourteen with copies of the first frame, so that the length check passes
  // and the missing target is what ends the run.
  blink->animArray.resize(14, blink->animArray[0]);
  blink->repeatAnimation("Nobody");
  // A little more than one 0.25 s interval, so the warning may come either at the call or after
  // the first wait.
  h.seconds(0.3);
  EXPECT_TRUE(h.logged("BlinkAnimation.repeatAnimation: no sprite renderer named \"Nobody\""));
  EXPECT_EQ(h.world().running_routines(), 0);
}

}  // namespace
