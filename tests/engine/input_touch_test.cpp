/*
 * Feeds finger and mouse events straight into an Input, with no scene or harness, and reads the
 * touches and the pointer back after begin_frame(). Events gather between frames, and
 * begin_frame() turns them into touch phases and into pointer_went_down and pointer_went_up, which
 * hold for one frame. One source at a time, a finger or the mouse, drives the pointer until it
 * lifts or is cancelled.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using stage::Input;
using stage::TouchPhase;

// A missing finger records a failure and gives Cancelled, so the test goes on without following a
// null pointer.
TouchPhase phase(const Input& in, int finger) {
  const stage::Touch* t = in.touch(finger);
  EXPECT_NE(t, nullptr) << "finger " << finger;
  return t ? t->phase : TouchPhase::Cancelled;
}

TEST(InputTouch, PhasesAgeFromFrameToFrame) {
  Input in;
  // Finger ids need not start at 0: finger 4 drives the pointer here because it landed first.
  in.finger_down(4, {10, 20});
  in.begin_frame();
  EXPECT_EQ(phase(in, 4), TouchPhase::Began);
  EXPECT_TRUE(in.pointer_went_down);
  EXPECT_TRUE(in.pointer_held);
  in.begin_frame();
  EXPECT_EQ(phase(in, 4), TouchPhase::Stationary);
  EXPECT_FALSE(in.pointer_went_down);
  in.finger_move(4, {30, 40});
  in.begin_frame();
  EXPECT_EQ(phase(in, 4), TouchPhase::Moved);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 30);
  in.begin_frame();
  EXPECT_EQ(phase(in, 4), TouchPhase::Stationary);
  in.finger_up(4, {35, 45});
  in.begin_frame();
  EXPECT_EQ(phase(in, 4), TouchPhase::Ended);
  EXPECT_TRUE(in.pointer_went_up);
  EXPECT_FALSE(in.pointer_held);
  EXPECT_FLOAT_EQ(in.pointer_position.y, 45);
  // An ended touch stays listed for one frame, so that its end can be seen, and drops out at the
  // next.
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
  EXPECT_FALSE(in.pointer_went_up);
}

TEST(InputTouch, ACancelledFirstFingerLetsThePointerGo) {
  Input in;
  in.finger_down(0, {5, 5});
  in.begin_frame();
  in.finger_cancel(0);
  in.begin_frame();
  EXPECT_EQ(phase(in, 0), TouchPhase::Cancelled);
  EXPECT_TRUE(in.pointer_went_up);
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputTouch, MultiTouchOnListsEveryFingerAndTheFirstDrivesThePointer) {
  Input in;
  in.finger_down(0, {100, 100});
  in.finger_down(1, {500, 500});
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 2);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 100);
  // Moved and lifted within one frame, the touch shows as Ended, not Moved.
  in.finger_move(1, {600, 600});
  in.finger_up(1, {600, 600});
  in.begin_frame();
  EXPECT_EQ(phase(in, 1), TouchPhase::Ended);
  EXPECT_TRUE(in.pointer_held);  // the second finger lifting is no pointer release
  EXPECT_FALSE(in.pointer_went_up);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 100);
  in.finger_up(0, {110, 100});
  in.begin_frame();
  EXPECT_TRUE(in.pointer_went_up);
  // Once the first finger is up, the next finger to land drives the pointer.
  in.finger_down(2, {700, 10});
  in.begin_frame();
  EXPECT_TRUE(in.pointer_went_down);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 700);
}

TEST(InputTouch, MultiTouchOffIgnoresFurtherFingersUntilTheyLift) {
  Input in;
  in.multi_touch = false;
  in.finger_down(0, {100, 100});
  in.begin_frame();
  in.finger_down(1, {500, 500});
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touch(1), nullptr);
  in.finger_up(0, {100, 100});
  in.finger_move(1, {520, 500});  // still the ignored finger, though the first has gone
  // After the first of these frames finger 0 may still be listed as ended; the second drops it,
  // and finger 1 must not take its place.
  in.begin_frame();
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
  EXPECT_FALSE(in.pointer_held);
  in.finger_up(1, {520, 500});
  in.finger_down(1, {300, 300});  // lifted and landed again: now it is the first finger
  in.begin_frame();
  EXPECT_EQ(phase(in, 1), TouchPhase::Began);
  EXPECT_TRUE(in.pointer_went_down);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 300);
}

TEST(InputTouch, MouseAndFingerShareThePrimaryPointer) {
  Input in;
  in.mouse_move({50, 60});
  in.begin_frame();
  EXPECT_FALSE(in.pointer_held);
  EXPECT_FLOAT_EQ(in.pointer_position.y, 60);
  in.mouse_down({50, 60});
  in.finger_down(0, {900, 900});  // lands while the mouse holds the pointer
  in.begin_frame();
  // The finger is listed as a touch yet leaves the pointer at the mouse's 50, and its lift below
  // does not release the pointer either.
  EXPECT_EQ(in.touch_count(), 1);
  EXPECT_FLOAT_EQ(in.pointer_position.x, 50);
  in.finger_up(0, {900, 900});
  in.begin_frame();
  EXPECT_TRUE(in.pointer_held);
  in.mouse_up({55, 60});
  in.begin_frame();
  EXPECT_TRUE(in.pointer_went_up);
  EXPECT_FALSE(in.pointer_held);
}

}  // namespace
