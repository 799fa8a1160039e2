// A press while it lasts: leaving and coming back, how it ends, its argument, the pause after it
// and the enabled switch.
#include <gtest/gtest.h>

#include "tests/frame/button_fixture.h"

namespace {

using stage::AudioEvent;
using stage::testing::Harness;

// Pointer target for the drags that must leave the button, so the button's area in the scene must
// not reach x = 3.
const stage::Vec3 kOffButton{3, 0, 0};

// Counts the button's own events apart from the messages its receiver records. The handlers
// capture this, so a watching object must keep its address and outlive the last event the button
// fires.
struct EventCounts {
  int down = 0, up = 0, pressed = 0, auto_fire = 0;
  void watch(SpriteButton& b) {
    b.ButtonDownEvent.add([this](SpriteButton&) { ++down; });
    b.ButtonUpEvent.add([this](SpriteButton&) { ++up; });
    b.ButtonPressedEvent.add([this](SpriteButton&) { ++pressed; });
    b.ButtonAutoFireEvent.add([this](SpriteButton&) { ++auto_fire; });
  }
};

// Each sound gets its own clip name so that one_shots can tell them apart.
nlohmann::json fields_with_sounds() {
  nlohmann::json f = button_fields();
  f["buttonDownSound"] = "btn_down";
  f["buttonUpSound"] = "btn_up";
  f["buttonPressedSound"] = "btn_pressed";
  return f;
}

int one_shots(const Harness& h, const std::string& clip) {
  return h.audio_count(AudioEvent::Kind::OneShot, clip);
}

TEST(ButtonTracking, DraggingOffAndBackOnScalesAndSoundsButSendsNoSecondActionDown) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(button_scene(fields_with_sounds())));
  auto* r = h.get<MessageRecorder>("Receiver");
  auto* button = h.get<SpriteButton>("Button");
  EventCounts events;
  events.watch(*button);
  h.step();

  ASSERT_TRUE(h.press("Button"));
  ASSERT_TRUE(step_until(h, *r, "down"));
  EXPECT_EQ(one_shots(h, "btn_down"), 1);
  EXPECT_EQ(events.down, 1);
  // Auto-fire has already run by the time ActionDown arrives; this count is the baseline for the
  // checks below.
  const int fired_while_over = events.auto_fire;
  EXPECT_GE(fired_while_over, 1);

  ASSERT_TRUE(h.move(kOffButton));
  h.step(4);  // 0.05 s to shrink back
  EXPECT_FLOAT_EQ(h.find("Button")->local_scale().x, 1.0f);
  EXPECT_EQ(one_shots(h, "btn_up"), 1);
  EXPECT_EQ(events.up, 1);
  h.step(5);
  // The baseline was taken before the move, so this also covers the frames of the move and the
  // shrinking, not just the last five.
  EXPECT_EQ(events.auto_fire, fired_while_over);  // away: no auto-fire

  ASSERT_TRUE(h.move("Button"));
  h.step(4);
  EXPECT_NEAR(h.find("Button")->local_scale().x, 1.1f, 1e-5f);
  EXPECT_EQ(one_shots(h, "btn_down"), 2);
  EXPECT_EQ(events.down, 2);
  EXPECT_GT(events.auto_fire, fired_while_over);
  EXPECT_EQ(r->count("down"), 1);

  h.release();
  ASSERT_TRUE(step_until(h, *r, "up"));
  EXPECT_EQ(one_shots(h, "btn_pressed"), 1);
  // One up event came from dragging off and one from letting go, while the pressed event and its
  // sound mark only the completed press.
  EXPECT_EQ(events.up, 2);
  EXPECT_EQ(events.pressed, 1);
  EXPECT_EQ(r->count("down"), 1);
}

// The two flags are independent, and the four cases pair them fully: completes is the opposite of
// leave_first, whatever cancel says.
struct EndCase {
  const char* name;
  bool leave_first;  // drag off the button before letting go
  bool cancel;       // the touch is cancelled rather than lifted
  bool completes;
};
// GoogleTest finds this by argument type and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonEnding : public ::testing::TestWithParam<EndCase> {};

// Only where the pointer was in its last held frame counts, not where it let go.
TEST_P(ButtonEnding, PressCompletesOnlyIfThePointerWasLastOverTheButton) {
  const EndCase& c = GetParam();
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(button_scene(fields_with_sounds())));
  auto* r = h.get<MessageRecorder>("Receiver");
  auto* button = h.get<SpriteButton>("Button");
  h.step();
  ASSERT_TRUE(h.press("Button"));
  // Waiting for ActionDown gets the scale-up out of the way, so only the ending differs between
  // the cases.
  ASSERT_TRUE(step_until(h, *r, "down"));
  if (c.leave_first) {
    ASSERT_TRUE(h.move(kOffButton));
    h.step(4);
  }
  if (c.cancel)
    h.cancel();
  else
    h.release();
  // Long enough for the three-frame shrink and the ActionUp after it, yet short enough that the
  // pause of a completed press is still running when button_down() is read.
  h.step(4);

  EXPECT_EQ(r->count("up"), c.completes ? 1 : 0);
  EXPECT_EQ(one_shots(h, "btn_pressed"), c.completes ? 1 : 0);
  EXPECT_FLOAT_EQ(h.find("Button")->local_scale().x, 1.0f);
  // A completed press pauses; one that was abandoned frees the button at once.
  EXPECT_EQ(button->button_down(), c.completes);
  // A second press shows what the flag means in practice: it is refused during the pause, so the
  // count stays at 1, but accepted after an abandoned press. ActionDown follows the press frame by
  // three frames, which step(3) just covers.
  ASSERT_TRUE(h.press("Button"));
  h.step(3);
  EXPECT_EQ(r->count("down"), c.completes ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonEnding,
                         ::testing::Values(EndCase{"ReleasedOver", false, false, true},
                                           EndCase{"CancelledOver", false, true, true},
                                           EndCase{"ReleasedAway", true, false, false},
                                           EndCase{"CancelledAway", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Released away but let go over the button: the release position is not tested.
TEST(ButtonTracking, LettingGoOverTheButtonAfterLeavingItDoesNotComplete) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(button_scene(button_fields())));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.press("Button"));
  ASSERT_TRUE(step_until(h, *r, "down"));
  ASSERT_TRUE(h.move(kOffButton));
  h.step(4);
  ASSERT_TRUE(h.release("Button"));
  // A completed press would need about three frames to shrink before its ActionUp, so six leave
  // time for a wrong one to show.
  h.step(6);
  EXPECT_EQ(r->count("up"), 0);
}

// An empty argument means that the message arrives without one. Only zero does this; a negative
// number is passed on like a positive one.
struct ItemCase {
  int item_number;
  std::optional<int> argument;
};
void PrintTo(const ItemCase& c, std::ostream* os) {
  *os << "itemNumber " << c.item_number;
}

class ButtonItemNumber : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ButtonItemNumber, ActionUpCarriesTheItemNumberUnlessItIsZero) {
  Harness h(button_options());
  // With ActionDown left empty, "take" is the only message of the tap, so received[0] must be the
  // ActionUp.
  nlohmann::json fields = button_fields("", "take");
  fields["itemNumber"] = GetParam().item_number;
  ASSERT_TRUE(h.load_scene_json(button_scene(fields)));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.tap("Button"));
  ASSERT_TRUE(step_until(h, *r, "take"));
  ASSERT_EQ(r->received.size(), 1u);  // an empty ActionDown sends nothing
  EXPECT_EQ(r->received[0].argument, GetParam().argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonItemNumber,
                         ::testing::Values(ItemCase{5, 5}, ItemCase{0, std::nullopt},
                                           ItemCase{-3, -3}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so -3 becomes
                           // "ItemNumberMinus3".
                           const int n = info.param.item_number;
                           std::string name = n < 0 ? "ItemNumberMinus" : "ItemNumber";
                           name += std::to_string(n < 0 ? -n : n);
                           return name;
                         });

struct LockCase {
  const char* name;
  float wait_time;
  float time_scale;
  int press_after;  // frames after the ActionUp frame
  bool accepted;
};
void PrintTo(const LockCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonLockOut : public ::testing::TestWithParam<LockCase> {};

TEST_P(ButtonLockOut, NoNewPressUntilTheRealTimePauseIsOver) {
  const LockCase& c = GetParam();
  Harness h(button_options());
  nlohmann::json fields = button_fields();
  fields["targetScale"] = 1;  // messages in the frames of press and release
  fields["pressedWaitTime"] = c.wait_time;
  ASSERT_TRUE(h.load_scene_json(button_scene(fields)));
  // At a quarter speed, 19 frames are about 0.32 s of real time but only 0.08 s of game time, so a
  // pause of 0.3 s measured in game time would still refuse the press.
  h.world().clock().time_scale = c.time_scale;
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.tap("Button"));
  ASSERT_EQ(r->count("up"), 1);
  const uint64_t up_frame = r->first("up")->frame;

  // The press itself takes the last frame, so press_after must be at least 1. For 6, five frames
  // pass here and the press lands on the sixth; for 1, none pass here.
  h.step(c.press_after - 1);
  ASSERT_TRUE(h.press("Button"));
  EXPECT_EQ(h.world().clock().frame, up_frame + c.press_after);
  h.release();
  // Half a second outlasts the pause, so a refused press is shown to be dropped, not kept until
  // the button is free.
  h.step(30);
  EXPECT_EQ(r->count("down"), c.accepted ? 2 : 1);
}

// The pause ends in the routine phase of frame 18 (0.3 s), after that frame's press check.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonLockOut,
                         ::testing::Values(LockCase{"Early", 0.3f, 1, 6, false},
                                           LockCase{"LastLockedFrame", 0.3f, 1, 18, false},
                                           LockCase{"JustAfter", 0.3f, 1, 19, true},
                                           LockCase{"SlowGameTime", 0.3f, 0.25f, 19, true},
                                           LockCase{"NoPause", 0.0f, 1, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The receiver hides the button in ActionUp: the routine skips the pause, which would otherwise
// be cut off with the button still marked as pressed.
TEST(ButtonTracking, AButtonHiddenByItsReceiverIsFreedAtOnce) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "kept");
    Harness h(button_options());
    ASSERT_TRUE(h.load_scene_json(button_scene(button_fields("", hide ? "hide" : "up"))));
    auto* r = h.get<MessageRecorder>("Receiver");
    // Taken while the button is still visible, because find() no longer returns it once it is
    // hidden.
    auto* button = h.get<SpriteButton>("Button");
    h.step();
    ASSERT_TRUE(h.tap("Button"));
    ASSERT_TRUE(step_until(h, *r, hide ? "hide" : "up"));
    EXPECT_EQ(h.find("Button") == nullptr, hide);
    // The kept button is the control: it is still pausing here, so the hidden one is free because
    // of the hiding and not because the pause was short.
    EXPECT_EQ(button->button_down(), !hide);
    h.step(30);
    EXPECT_FALSE(button->button_down());
  }
}

TEST(ButtonEnabled, SwitchingOffMidPressLetsThatPressFinishButStartsNoOther) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(button_scene(fields_with_sounds())));
  auto* r = h.get<MessageRecorder>("Receiver");
  auto* button = h.get<SpriteButton>("Button");
  h.step();
  ASSERT_TRUE(h.press("Button"));
  // The press is already under way, so its ActionDown, ActionUp and pressed sound must all still
  // come.
  button->set_enabled(false);  // during the scale-up
  ASSERT_TRUE(step_until(h, *r, "down"));
  h.release();
  ASSERT_TRUE(step_until(h, *r, "up"));
  EXPECT_EQ(one_shots(h, "btn_pressed"), 1);
  // Lets the pause run out, so that the next tap can be refused only because the button is
  // switched off.
  h.step(30);

  ASSERT_TRUE(h.tap("Button"));
  h.step(30);
  EXPECT_EQ(r->count("down"), 1);
  EXPECT_FLOAT_EQ(h.find("Button")->local_scale().x, 1.0f);
  EXPECT_EQ(one_shots(h, "btn_down"), 1);

  button->set_enabled(true);
  ASSERT_TRUE(h.tap("Button"));
  // The first press has already left one "down" in the recorder, so only a second one proves that
  // the button works again.
  EXPECT_TRUE(step_until(h, *r, "down", 2));
}

// Off and on again while the press routine still pauses clears the guard: a new press starts
// beside the old routine.
TEST(ButtonEnabled, SwitchingOffAndOnDuringThePauseAcceptsTheNextPress) {
  for (bool toggle : {true, false}) {
    SCOPED_TRACE(toggle ? "toggled" : "left alone");
    Harness h(button_options());
    nlohmann::json fields = button_fields();
    // Without scaling, ActionUp comes in the release frame and the tap ends inside the pause; the
    // next ActionDown comes in its press frame, so it can be checked without another step.
    fields["targetScale"] = 1;
    ASSERT_TRUE(h.load_scene_json(button_scene(fields)));
    auto* r = h.get<MessageRecorder>("Receiver");
    auto* button = h.get<SpriteButton>("Button");
    h.step();
    ASSERT_TRUE(h.tap("Button"));
    ASSERT_EQ(r->count("up"), 1);
    if (toggle) {
      // No frame runs between the two calls, so the button need not spend a frame switched off for
      // the guard to be cleared.
      button->set_enabled(false);
      button->set_enabled(true);
    }
    ASSERT_TRUE(h.press("Button"));
    EXPECT_EQ(r->count("down"), toggle ? 2 : 1);
  }
}

}  // namespace
