// What starts a press: colliders in front, fingers and the primary pointer, and the set-up the
// button makes at start (collider, audio source, camera).
#include <gtest/gtest.h>

#include "frame/GetName.h"
#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

// A box one unit wide and high and 0.2 deep, so its front face lies 0.1 nearer the camera than
// `at`. With `active` false it is in the scene but blocks nothing until switched on.
nlohmann::json collider_object(const std::string& name, const stage::Vec3& at, bool active) {
  return {{"name", name},
          {"active", active},
          {"position", {at.x, at.y, at.z}},
          {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 0.2}}}}}};
}

struct FrontCase {
  const char* name;
  float blocker_z;  // the button's box faces the camera at z -0.1; the blocker's at z - 0.1
  bool multi_touch;
  bool accepted;
};
// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const FrontCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonFront : public ::testing::TestWithParam<FrontCase> {};

// The margin is 0.01, measured between front faces. A blocker at z -0.005 has its face at -0.105,
// just 0.005 nearer than the button's -0.1, and the press goes through. At z -0.02 the face is at
// -0.12, 0.02 nearer, and the press is stopped.
TEST_P(ButtonFront, AColliderMoreThanAHundredthNearerStopsThePress) {
  const FrontCase& c = GetParam();
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(
      button_scene(button_fields(), {collider_object("Blocker", {0, 0, c.blocker_z}, true)})));
  h.world().input().multi_touch = c.multi_touch;
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.tap("Button"));
  h.step(10);
  // A stopped press must send neither message: an "up" without its "down" would be wrong too.
  EXPECT_EQ(r->count("down"), c.accepted ? 1 : 0);
  EXPECT_EQ(r->count("up"), c.accepted ? 1 : 0);
}

// The cases in front and behind come with multi-touch on and off, because a finger and the primary
// pointer start a press in different ways and both must heed the blocker.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonFront,
                         ::testing::Values(FrontCase{"WithinTheMargin", -0.005f, true, true},
                                           FrontCase{"InFront", -0.02f, true, false},
                                           FrontCase{"InFrontPrimaryPointer", -0.02f, false, false},
                                           FrontCase{"FarInFront", -3.0f, true, false},
                                           FrontCase{"Behind", 0.5f, true, true},
                                           FrontCase{"BehindPrimaryPointer", 0.5f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonInput, CollidersInFrontDoNotMatterOnceThePressHasStarted) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(
      button_scene(button_fields(), {collider_object("Blocker", {0, 0, -1}, false)})));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.press("Button"));
  h.step();
  // Switched on now, the blocker's face at z -1.1 is a whole unit nearer than the button's. At the
  // start of a press that would have stopped it, as the far-in-front case shows.
  h.world().scene().for_each([](stage::Object* o) {
    if (o->name() == "Blocker") o->set_active(true);
  });
  ASSERT_TRUE(h.move(stage::Vec3{0.2f, 0.1f, 0}));
  h.step(5);
  h.release();
  h.step(5);
  EXPECT_EQ(r->count("down"), 1);
  EXPECT_EQ(r->count("up"), 1);
}

// With multi-touch on a finger that lands on the button is followed by itself, whatever the
// primary pointer does; two buttons can follow two fingers at once.
TEST(ButtonInput, WithMultiTouchEachButtonFollowsItsOwnFinger) {
  Harness h(button_options());
  // Sends a message on release and none on press, so "take" can come just from the second finger
  // lifting.
  nlohmann::json second = {
      {"name", "Button2"},
      {"position", {2, 0, 0}},
      {"components",
       {{{"type", "SpriteRenderer"}, {"sprite", "test/square"}},
        {{"type", "SpriteButton"}, {"targetObject", "Receiver"}, {"ActionUp", "take"}}}}};
  ASSERT_TRUE(h.load_scene_json(button_scene(button_fields(), {second})));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();

  ASSERT_TRUE(h.press(stage::Vec3{-3, 0, 0}));  // finger 0, the primary pointer, off both
  ASSERT_TRUE(h.touch_down(1, {0, 0, 0}));
  ASSERT_TRUE(h.touch_down(2, {2, 0, 0}));
  // The message comes some frames after the touch, so the test waits for it before lifting
  // anything.
  ASSERT_TRUE(step_until(h, *r, "down"));
  h.release();  // finger 0 lifts: neither press ends
  h.step(5);
  EXPECT_EQ(r->count("up"), 0);
  EXPECT_EQ(r->count("take"), 0);

  // The later finger lifts first. "take" without "up" shows that a lift ends the press of the
  // button under that finger and leaves the other one held.
  h.touch_up(2);
  h.step(5);
  EXPECT_EQ(r->count("take"), 1);
  EXPECT_EQ(r->count("up"), 0);
  h.touch_up(1);
  h.step(5);
  EXPECT_EQ(r->count("up"), 1);
}

// With multi-touch off the button follows the primary pointer; a second finger is not heard.
TEST(ButtonInput, WithoutMultiTouchThePrimaryPointerDrivesThePress) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(button_scene(button_fields())));
  h.world().input().multi_touch = false;
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();

  ASSERT_TRUE(h.press(stage::Vec3{-3, 0, 0}));
  ASSERT_TRUE(h.touch_down(1, {0, 0, 0}));
  // Ten frames are ample for a press to report, so silence here means that the second finger
  // started nothing.
  h.step(10);
  EXPECT_EQ(r->count("down"), 0);
  // Both are lifted so that the press below begins with a fresh primary pointer.
  h.touch_up(1);
  h.release();

  ASSERT_TRUE(h.press("Button"));
  ASSERT_TRUE(step_until(h, *r, "down"));
  // The press is held for a few frames to show that "up" waits for the release.
  h.step(3);
  EXPECT_EQ(r->count("up"), 0);
  h.release();
  h.step(5);
  EXPECT_EQ(r->count("up"), 1);
}

// A mouse gives no touches: with multi-touch on, the primary pointer still presses.
TEST(ButtonInput, TheMousePressesWithMultiTouchOn) {
  stage::testing::HarnessOptions options = button_options();
  // The harness pointer now acts as a mouse and adds no touch, which the check after the press
  // confirms. Otherwise the finger path could pass this test unnoticed.
  options.pointer_is_finger = false;
  Harness h(options);
  ASSERT_TRUE(h.load_scene_json(button_scene(button_fields())));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  ASSERT_TRUE(h.press("Button"));
  EXPECT_TRUE(h.world().input().touches.empty());
  ASSERT_TRUE(step_until(h, *r, "down"));
  h.release();
  h.step(5);
  EXPECT_EQ(r->count("up"), 1);
}

// One Button object before its start, and the collider and audio source it must have afterwards.
struct SetupCase {
  const char* name;
  nlohmann::json button;  // the Button object's own components besides the SpriteButton
  nlohmann::json fields;  // SpriteButton fields
  stage::Vec3 collider_size;
  bool audio_source;
  bool source_added;  // by the button, so not playing on start
};
void PrintTo(const SetupCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(ButtonSetup, StartAddsWhatIsMissing) {
  const SetupCase& c = GetParam();
  Harness h(button_options());
  // Copies, because the case is const and the SpriteButton is still to be added.
  nlohmann::json components = c.button;
  nlohmann::json fields = c.fields;
  fields["type"] = "SpriteButton";
  components.push_back(fields);
  nlohmann::json scene = {{"objects", {{{"name", "Button"}, {"components", components}}}}};
  ASSERT_TRUE(h.load_scene_json(scene.dump()));
  h.step();
  stage::Object* b = h.find("Button");
  // Exactly one, so a button that brings its own collider must not be given a second.
  ASSERT_EQ(b->get_all<stage::BoxCollider>().size(), 1u);
  stage::Vec3 size = b->get<stage::BoxCollider>()->size;
  EXPECT_FLOAT_EQ(size.x, c.collider_size.x);
  EXPECT_FLOAT_EQ(size.y, c.collider_size.y);
  EXPECT_FLOAT_EQ(size.z, c.collider_size.z);
  auto sources = b->get_all<stage::AudioSource>();
  // Asserted, not just expected, because sources[0] is read below.
  ASSERT_EQ(sources.size(), c.audio_source ? 1u : 0u);
  // Left out for a source that the scene brought along, whose setting is not the button's doing.
  if (c.source_added) {
    EXPECT_FALSE(sources[0]->play_on_start);
  }
}

// Gives a collider 2 wide and 1 high, unlike the 1 by 1 used without a sprite, so the cases can
// tell a size taken from the sprite from the default.
const nlohmann::json kWideSprite = {{"type", "SpriteRenderer"}, {"sprite", "test/wide"}};

// No sound means no audio source, and a single sound is enough to have one added. The last case
// brings its own 3 by 3 by 1 collider and its own source, and both must stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonSetup,
    ::testing::Values(
        SetupCase{"NoSounds", {kWideSprite}, nlohmann::json::object(), {2, 1, 0.2f}, false, false},
        SetupCase{"NoSprite",
                  nlohmann::json::array(),
                  nlohmann::json::object(),
                  {1, 1, 0.2f},
                  false,
                  false},
        SetupCase{
            "OneSound", {kWideSprite}, {{"buttonUpSound", "btn_up"}}, {2, 1, 0.2f}, true, true},
        SetupCase{"OwnColliderAndSource",
                  {kWideSprite,
                   {{"type", "BoxCollider"}, {"size", {3, 3, 1}}},
                   {{"type", "AudioSource"}}},
                  {{"buttonPressedSound", "btn_pressed"}},
                  {3, 3, 1},
                  true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Step A1: a camera of the object or its parents comes first, then the main camera.
TEST(ButtonSetup, TheViewCameraIsTheNearestCameraUpTheParentsElseTheMainCamera) {
  // Inner sits two levels below the camera on Rig, with a Holder that has none, so the search must
  // go past the direct parent. Loose has no camera above it, and Spare Camera is there to show
  // that it takes the main one, not just any. Given names its camera in the scene and must keep
  // it.
  Harness h(button_options());
  nlohmann::json sprite = {{"type", "SpriteRenderer"}, {"sprite", "test/square"}};
  nlohmann::json plain = {{"type", "SpriteButton"}};
  nlohmann::json scene = {
      {"objects",
       {{{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}}}}},
        {{"name", "Spare Camera"}, {"components", {{{"type", "Camera"}}}}},
        {{"name", "Rig"},
         {"components", {{{"type", "Camera"}}}},
         {"children",
          {{{"name", "Holder"},
            {"children", {{{"name", "Inner"}, {"components", {sprite, plain}}}}}}}}},
        {{"name", "Loose"}, {"components", {sprite, plain}}},
        {{"name", "Given"},
         {"components", {sprite, {{"type", "SpriteButton"}, {"viewCamera", "Spare Camera"}}}}}}}};
  ASSERT_TRUE(h.load_scene_json(scene.dump()));
  h.step();
  auto camera_of = [&](const std::string& path) {
    return h.find_path(path)->get<SpriteButton>()->viewCamera.get();
  };
  EXPECT_EQ(camera_of("Rig/Holder/Inner"), h.get<stage::Camera>("Rig"));
  EXPECT_EQ(camera_of("Loose"), h.get<stage::Camera>("Main Camera"));
  EXPECT_EQ(camera_of("Given"), h.get<stage::Camera>("Spare Camera"));
}

// This can share its name with the parameterised fixture, since GoogleTest runs those tests under
// the suite name Cases/ButtonSetup.
TEST(ButtonSetup, WithoutAnyCameraTheButtonReactsToNothing) {
  Harness h(button_options());
  nlohmann::json scene = {
      {"objects",
       {{{"name", "Button"},
         {"components",
          {{{"type", "SpriteButton"},
            {"targetObject", "Receiver"},
            {"ActionDown", "down"},
            {"targetScale", 1}}}}},
        {{"name", "Receiver"}, {"components", {{{"type", "MessageRecorder"}}}}}}}};
  ASSERT_TRUE(h.load_scene_json(scene.dump()));
  h.step();
  stage::Vec2 size = h.world().input().screen_size;
  stage::Vec2 centre{size.x / 2, size.y / 2};
  // With no camera to turn a world point into a screen point, the finger is put down in screen
  // coordinates, at the centre.
  h.world().input().finger_down(0, centre);
  h.step(5);
  EXPECT_EQ(h.get<SpriteButton>("Button")->viewCamera.get(), nullptr);
  // Looks at the whole record, so a message of any name would fail.
  EXPECT_TRUE(h.get<MessageRecorder>("Receiver")->received.empty());
}

// A coin reward's button is added at run time with all defaults: "coin" once per press, nothing
// on release; its GetName has stored the name before the message.
TEST(ButtonInput, ACoinButtonAddedAtRunTimeSendsCoinOncePerPress) {
  Harness h(button_options());
  nlohmann::json coin = {
      {"name", "Coin_Prefab"},
      {"position", {-2, 1, 0}},
      {"components",
       {{{"type", "SpriteRenderer"}, {"sprite", "test/square"}}, {{"type", "GetName"}}}}};
  ASSERT_TRUE(h.load_scene_json(button_scene(button_fields(), {coin})));
  auto* r = h.get<MessageRecorder>("Receiver");
  h.step();
  // The fields are set before the next step, in which the new button starts. That start also adds
  // the collider, without which the press below would have nothing to hit.
  auto* button = h.find("Coin_Prefab")->add<SpriteButton>();
  button->targetObject = h.find("Receiver");
  button->ActionDown = "coin";
  h.step();
  ASSERT_NE(h.find("Coin_Prefab")->get<stage::BoxCollider>(), nullptr);

  // The name is static and may still hold an earlier click, so it is emptied to make sure that
  // this press stores it.
  GetName::clickedCardName.clear();
  ASSERT_TRUE(h.press("Coin_Prefab"));
  // Checked before any frame has run: the name is already there while "coin" is still to come, so
  // a receiver of "coin" can rely on it.
  EXPECT_EQ(GetName::clickedCardName, "Coin_Prefab");
  EXPECT_EQ(r->count("coin"), 0);
  ASSERT_TRUE(step_until(h, *r, "coin"));
  h.release();
  // Lets the first press finish before the second begins.
  h.step(30);
  ASSERT_TRUE(h.tap("Coin_Prefab"));
  h.step(30);
  EXPECT_EQ(r->count("coin"), 2);
  // Two messages in all, both "coin", so neither release sent anything.
  EXPECT_EQ(r->received.size(), 2u);
}

}  // namespace
