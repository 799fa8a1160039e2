// When the button's messages arrive relative to its real-time scaling.
#include <gtest/gtest.h>

#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

struct TimingCase {
  const char* name;
  float target_scale;
  float scale_time;
  float time_scale;     // game time may stand still: the scaling runs on real time
  float start_scale;    // the button's own local scale
  int down_after;       // frames from the press to ActionDown
  float scale_at_down;  // the button's x scale when ActionDown arrives
};
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ButtonTiming, ActionDownComesOnceTheScaleUpHasFinished) {
  const TimingCase& c = GetParam();
  Harness h(button_options());
  nlohmann::json fields = button_fields();
  fields["targetScale"] = c.target_scale;
  fields["scaleTime"] = c.scale_time;
  ASSERT_TRUE(h.load_scene_json(button_scene(fields)));
  h.find("Button")->set_local_scale({c.start_scale, c.start_scale, 1});
  h.world().clock().time_scale = c.time_scale;
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();

  ASSERT_TRUE(h.press("Button"));
  const uint64_t pressed = h.world().clock().frame;
  std::vector<float> scales;  // the scale at the end of every held frame
  for (int i = 0; i < 10; ++i) {
    scales.push_back(h.find("Button")->local_scale().x);
    h.step();
  }
  const ReceivedMessage* down = r->first("down");
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->frame - pressed, static_cast<uint64_t>(c.down_after));
  EXPECT_NEAR(down->button_scale, c.scale_at_down, 1e-5f);
  EXPECT_EQ(r->count("down"), 1);
  EXPECT_EQ(r->count("up"), 0);  // still held
  if (c.target_scale == 1.0f) {
    for (float s : scales) EXPECT_EQ(s, c.start_scale);
  } else {
    EXPECT_NEAR(h.find("Button")->local_scale().x, c.start_scale * c.target_scale, 1e-5f);
  }

  h.release();
  ASSERT_TRUE(step_until(h, *r, "up"));
  EXPECT_NEAR(r->first("up")->button_scale, c.start_scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTiming,
    ::testing::Values(TimingCase{"Defaults", 1.1f, 0.05f, 1, 1, 3, 1.1f},
                      TimingCase{"GameTimeStopped", 1.1f, 0.05f, 0, 1, 3, 1.1f},
                      TimingCase{"GameTimeHalved", 1.1f, 0.05f, 0.5f, 1, 3, 1.1f},
                      TimingCase{"OwnScaleTwo", 1.1f, 0.05f, 1, 2, 3, 2.2f},
                      TimingCase{"LongerScale", 1.5f, 0.1f, 1, 1, 6, 1.5f},
                      TimingCase{"NoScaling", 1.0f, 0.05f, 1, 1, 0, 1.0f},
                      TimingCase{"NoScaleTime", 1.1f, 0.0f, 1, 1, 0, 1.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// Released before the scale-up ends: ActionDown still waits for it, then the press completes at
// once, shrinking back before the pressed sound and ActionUp.
TEST(ButtonTiming, TapReleasedDuringTheScaleUpStillCompletes) {
  Harness h(button_options());
  nlohmann::json fields = button_fields();
  fields["buttonPressedSound"] = "btn_pressed";
  ASSERT_TRUE(h.load_scene_json(button_scene(fields)));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();

  ASSERT_TRUE(h.tap("Button"));  // press and release: two frames
  const uint64_t released = h.world().clock().frame;
  ASSERT_TRUE(step_until(h, *r, "up"));
  ASSERT_EQ(r->received.size(), 2u);
  EXPECT_EQ(r->received[0].method, "down");
  EXPECT_EQ(r->received[0].frame, released + 2);  // pressed one frame before, plus 3 frames
  EXPECT_NEAR(r->received[0].button_scale, 1.1f, 1e-5f);
  EXPECT_EQ(r->received[1].method, "up");
  EXPECT_EQ(r->received[1].frame, released + 5);  // and 3 frames to shrink back
  EXPECT_NEAR(r->received[1].button_scale, 1.0f, 1e-5f);
  EXPECT_EQ(h.audio_count(stage::AudioEvent::Kind::OneShot, "btn_pressed"), 1);
}

}  // namespace
