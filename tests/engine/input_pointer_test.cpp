/*
 * Drives presses, moves and releases through a harness and checks which components hear them, in
 * what order and in which frame. Each ProbeDrag appends a line to the shared g_calls, and take()
 * reads and empties that log, so an expectation covers only what happened since the last one. The
 * receivers are settled at the pick and served until the release, less those removed meanwhile or
 * whose object has died or gone inactive. The harness helpers run frames themselves, which is why
 * a move alone already logs a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/input/pointer_system.h"
#include "input_fixture.h"

namespace {

// File-wide because the scene loader creates the components, with no test at hand to give them a
// log. It outlives each test, so SetUp clears it.
std::vector<std::string> g_calls;

// Writes each pointer call with its id, so that order and receivers can be checked.
class ProbeDrag : public stage::Behaviour {
 public:
  // Scene text can set id alone; remove_self_on_drag is set in code by the test that needs it.
  static void describe(stage::ClassInfo<ProbeDrag>& c) { c.field("id", &ProbeDrag::id); }
  int id = 0;
  bool remove_self_on_drag = false;
  void on_pick() override { g_calls.push_back("pick " + std::to_string(id)); }
  void on_drag() override {
    g_calls.push_back("drag " + std::to_string(id));
    if (remove_self_on_drag) stage::destroy(this);
  }
  void on_release() override { g_calls.push_back("release " + std::to_string(id)); }
};

// Has no pointer calls: must not be among the receivers.
class Bystander : public stage::Behaviour {
 public:
  static void describe(stage::ClassInfo<Bystander>&) {}
};

}  // namespace

STAGE_REGISTER(ProbeDrag)
STAGE_REGISTER(Bystander)

namespace {

using Calls = std::vector<std::string>;
using stage::Vec3;

// A piece of an object list, without brackets, for with_camera to place after the camera.
// Bystander sits between the two probes of Item, so the calls must pass over it and still come in
// component order.
const char* kItems = R"(
  { "name": "Item", "position": [1, 1, 0], "components": [
      { "type": "SpriteRenderer", "sprite": "test/square" }, { "type": "BoxCollider" },
      { "type": "ProbeDrag", "id": 1 }, { "type": "Bystander" }, { "type": "ProbeDrag", "id": 2 } ] },
  { "name": "Other", "position": [-2, 0, 0], "components": [
      { "type": "SpriteRenderer", "sprite": "test/square" }, { "type": "BoxCollider" },
      { "type": "ProbeDrag", "id": 9 } ] })";

class InputPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    ASSERT_TRUE(h.load_scene_json(yum_test::with_camera(kItems)));
    h.step();
  }
  // A moved-from vector holds unspecified contents, so clear() is what makes the log surely empty.
  Calls take() {
    Calls c = std::move(g_calls);
    g_calls.clear();
    return c;
  }
  stage::testing::Harness h{yum_test::test_assets()};
};

TEST_F(InputPointer, PickDragReleaseReachTheObjectsDragComponentsInOrder) {
  ASSERT_TRUE(h.press("Item"));
  EXPECT_EQ(take(), (Calls{"pick 1", "pick 2"}));  // no drag in the frame of the press
  EXPECT_EQ(h.world().pointer().held_object(), h.find("Item"));
  ASSERT_TRUE(h.move(Vec3{4, -2, 0}));
  h.step();  // held without moving: still a drag step
  EXPECT_EQ(take(), (Calls{"drag 1", "drag 2", "drag 1", "drag 2"}));
  h.release();  // far from the item: the release still goes to it
  EXPECT_EQ(take(), (Calls{"release 1", "release 2"}));
  h.step(3);
  EXPECT_EQ(take(), Calls{});
}

TEST_F(InputPointer, TapAndDragHelpersAndAPressOnNothing) {
  ASSERT_TRUE(h.tap("Other"));
  EXPECT_EQ(take(), (Calls{"pick 9", "release 9"}));
  ASSERT_TRUE(h.drag("Other", "Item", 3));
  EXPECT_EQ(take(), (Calls{"pick 9", "drag 9", "drag 9", "drag 9", "release 9"}));
  ASSERT_TRUE(h.tap(Vec3{5, 3, 0}));
  EXPECT_EQ(take(), Calls{});
  EXPECT_FALSE(h.press("Nobody"));
}

TEST_F(InputPointer, AComponentAddedDuringTheHoldHearsNothingUntilTheNextPick) {
  ASSERT_TRUE(h.press("Item"));
  auto* late = h.find("Item")->add<ProbeDrag>();
  late->id = 3;
  take();
  h.step();
  h.release();
  EXPECT_EQ(take(), (Calls{"drag 1", "drag 2", "release 1", "release 2"}));
  ASSERT_TRUE(h.tap("Item"));
  EXPECT_EQ(take(), (Calls{"pick 1", "pick 2", "pick 3", "release 1", "release 2", "release 3"}));
}

TEST_F(InputPointer, ARemovedComponentHearsNoMore) {
  ASSERT_TRUE(h.press("Item"));
  stage::destroy(h.find("Item")->get_all<ProbeDrag>()[0]);
  take();
  h.step();
  h.release();
  // Removal takes effect at the end of the frame: the drag of that frame still reaches it.
  EXPECT_EQ(take(), (Calls{"drag 1", "drag 2", "release 2"}));
}

TEST_F(InputPointer, AComponentThatRemovesItselfInADragStepGetsNoRelease) {
  h.find("Item")->get_all<ProbeDrag>()[1]->remove_self_on_drag = true;
  ASSERT_TRUE(h.press("Item"));
  take();
  // The first step reaches both probes, and probe 2 is gone at its end; the second step reaches
  // probe 1 alone.
  h.step(2);
  h.release();
  EXPECT_EQ(take(), (Calls{"drag 1", "drag 2", "drag 1", "release 1"}));
}

TEST_F(InputPointer, AnObjectThatDiesOrGoesInactiveDuringTheHoldHearsNothingMore) {
  ASSERT_TRUE(h.press("Item"));
  stage::destroy(h.find("Item"));
  // Destroying waits for the end of the frame, so the first of these two steps still drags. The
  // set_active(false) below works at once and leaves Other with its pick only.
  h.step(2);
  h.release();
  ASSERT_TRUE(h.press("Other"));
  h.find("Other")->set_active(false);
  h.step();
  h.release();
  EXPECT_EQ(take(), (Calls{"pick 1", "pick 2", "drag 1", "drag 2", "pick 9"}));
}

TEST_F(InputPointer, TheNearestColliderPicksAndADisabledBehaviourIsLeftOut) {
  h.find("Other")->set_position({1, 1, -1});  // in front of Item
  h.find("Other")->get<ProbeDrag>()->set_enabled(false);
  // Other still takes the press although its only probe is disabled: the nearest collider decides,
  // and Item behind it gets no call.
  ASSERT_TRUE(h.tap(Vec3{1.2f, 1.2f, 0}));
  EXPECT_EQ(take(), Calls{});
  EXPECT_EQ(h.world().pointer().held_object(), nullptr);
  h.find("Other")->get<ProbeDrag>()->set_enabled(true);
  ASSERT_TRUE(h.tap(Vec3{1.2f, 1.2f, 0}));
  EXPECT_EQ(take(), (Calls{"pick 9", "release 9"}));
}

TEST_F(InputPointer, ACancelledTouchReleasesAndTheMouseDrivesThePointerToo) {
  ASSERT_TRUE(h.press("Item"));
  h.cancel();
  EXPECT_EQ(take(), (Calls{"pick 1", "pick 2", "release 1", "release 2"}));

  stage::testing::HarnessOptions o = yum_test::test_assets();
  o.pointer_is_finger = false;
  stage::testing::Harness mouse(o);
  ASSERT_TRUE(mouse.load_scene_json(yum_test::with_camera(kItems)));
  ASSERT_TRUE(mouse.tap("Other"));
  EXPECT_EQ(take(), (Calls{"pick 9", "release 9"}));
  EXPECT_TRUE(mouse.world().input().touches.empty());
}

TEST_F(InputPointer, OnlyTheFirstFingerPicks) {
  // Finger 0 holds Item; a second finger lands on Other: pointer calls follow finger 0 alone.
  ASSERT_TRUE(h.press("Item"));
  // touch_down and touch_up each run a frame in which Item is still held, hence the two pairs of
  // drags.
  ASSERT_TRUE(h.touch_down(1, h.find("Other")->position()));
  h.touch_up(1);
  h.release();
  EXPECT_EQ(take(), (Calls{"pick 1", "pick 2", "drag 1", "drag 2", "drag 1", "drag 2", "release 1",
                           "release 2"}));
}

}  // namespace
