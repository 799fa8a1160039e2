// The words the tutorials' step tables are written in, on a small scene of their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "frame/ScaleBtnEffect.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"
#include "stations/common/TutorialWords.h"

namespace {

using namespace tutorial;
using stage::Object;
using stage::Vec3;
using stage::testing::Harness;

// A tutorial whose table and tapping hand each test sets.
class WordsTutorial : public TutorialLevel {
 public:
  // Registers no fields beyond those of describe_tutorial, so the "pop_up" given in the scene's
  // JSON is set through the shared description.
  static void describe(stage::ClassInfo<WordsTutorial>& c) { describe_tutorial(c); }
  // The hand used by tests that never call use_hand: 50 degrees at 200 a second, so one turn takes
  // 0.25 s.
  WordsTutorial()
      : TutorialLevel({.level_scene = 3,
                       .no_wait = 0.5f,
                       .skip_wait = 0.5f,
                       .hand = {"Hand", 50, 200, HandReveal::Colour}}) {}
  // Gives a copy of the table as it stands at the call, so a test fills the table before it sends
  // "yes_btn".
  std::vector<TutorialStep> steps() override { return table; }
  // Call it after SetUp and before start_tapping: each SetUp loads a new tutorial, which has the
  // constructor's hand again.
  void use_hand(const TappingHand& hand) { values_.hand = hand; }

  std::vector<TutorialStep> table;
};

}  // namespace

// Makes the type known under the name that kScene writes in its JSON, so it has to be registered
// before a test loads that scene.
STAGE_REGISTER(WordsTutorial)

namespace {

// "Box" sits in "Shelf", which stands at x 10, so its world and local places differ.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Tutorial", "components": [ { "type": "WordsTutorial", "pop_up": "Shelf/Indicator" } ] },
  { "name": "Shelf", "position": [10, 0, 0], "children": [
    { "name": "Box", "position": [1, 2, 0.5], "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg" } ],
      "children": [ { "name": "Scoop", "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg", "color": [1, 1, 1, 0] } ] } ] },
    { "name": "Indicator", "active": false, "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg" } ] } ] },
  { "name": "Carrier", "components": [ { "type": "SpriteRenderer", "sprite": "tutorial/carry_hand", "enabled": false } ],
    "children": [ { "name": "Carried", "components": [ { "type": "SpriteRenderer", "sprite": "ui/black_bg", "enabled": false } ] } ] },
  { "name": "Hand", "components": [ { "type": "SpriteRenderer", "sprite": "tutorial/hand" } ] },
  { "name": "Sparks", "components": [ { "type": "ParticleSystem", "play_on_start": false } ] },
  { "name": "Timer", "components": [ { "type": "TextMesh", "text": "0:00", "renderer_enabled": false } ] },
  { "name": "Skip", "components": [
    { "type": "SpriteRenderer", "sprite": "ui/black_bg" },
    { "type": "SpriteButton", "targetObject": "Tutorial", "ActionUp": "skip_btn" } ] } ] })";

// Runs single words straight on the tutorial, without a step table or a press on yes. Only the
// test of step order goes through the table.
class TutorialWords : public ::testing::Test {
 protected:
  // Also called by hand inside the case loops, so that no case sees what an earlier one moved, hid
  // or destroyed. Object and component pointers from before the call belong to the old scene and
  // must be fetched again.
  void SetUp() override {
    ASSERT_TRUE(h.load_scene_json(kScene, "words"));
    tutorial = h.get<WordsTutorial>("Tutorial");
    ASSERT_NE(tutorial, nullptr);
    h.step();
  }
  // The word runs at once, in the current frame. Words that switch something can be checked right
  // after it; tweens need frames to pass first.
  void run(const TutorialAction& word) { word(*tutorial); }
  // Looked up by name at each call, so it follows a reload by SetUp. It gives null while Box is
  // inactive, which the "deactivate" case relies on.
  Object* box() { return h.find("Box"); }
  stage::SpriteRenderer* renderer(const char* name) { return h.get<stage::SpriteRenderer>(name); }

  stage::testing::Harness h;
  WordsTutorial* tutorial = nullptr;
};

// Allows 0.001 on each axis, which leaves room for float rounding and for the rounded 1.0877 in
// the curve cases.
void expect_near(const Vec3& got, const Vec3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// Where a tween ends, read back from the channel it works on.
Vec3 world_place(Object* o) {
  // World space even for the local moves: local x 3 under Shelf at x 10 must read 13, so a word
  // that took one space for the other fails.
  return o->position();
}
Vec3 local_scale(Object* o) {
  return o->local_scale();
}
Vec3 turn(Object* o) {
  // In degrees and with the sign kept: a turn to -60 is expected to read -60, not 300.
  return o->euler();
}

// The axes a word doesn't name keep their starting values in `end`: move_x to 3 must leave y at 2
// and z at 0.5, and even the two-axis move leaves z alone.
TEST_F(TutorialWords, ATweenChangesOnlyTheAxesItNames) {
  struct Case {
    const char* what;
    TutorialAction word;
    Vec3 (*read)(Object*);
    Vec3 end;
  };
  // Box starts at world (11, 2, 0.5), local (1, 2, 0.5), scale 1, no turn.
  const Case cases[] = {
      {"move", move("Box", 3, 4), world_place, {3, 4, 0.5f}},
      {"move_x", move_x("Box", 3), world_place, {3, 2, 0.5f}},
      {"move_y", move_y("Box", 4), world_place, {11, 4, 0.5f}},
      {"move_local", move_local("Box", 3, 4), world_place, {13, 4, 0.5f}},
      {"move_local_x", move_local_x("Box", 3), world_place, {13, 2, 0.5f}},
      {"move_local_y", move_local_y("Box", 4), world_place, {11, 4, 0.5f}},
      {"scale", scale("Box", 2, 3), local_scale, {2, 3, 1}},
      {"scale_x", scale_x("Box", 2), local_scale, {2, 1, 1}},
      {"scale_y", scale_y("Box", 3), local_scale, {1, 3, 1}},
      {"turn_x", turn_x("Box", 40), turn, {40, 0, 0}},
      {"turn_z", turn_z("Box", -60), turn, {0, 0, -60}},
  };
  // The words are built before the scene they run on is loaded. That works because they hold
  // names, which are looked up when the word runs.
  for (const Case& c : cases) {
    SetUp();
    run(c.word);
    h.seconds(1.05);  // every word lasts 1 s unless told otherwise
    expect_near(c.read(box()), c.end, c.what);
  }
}

// Reads each tween while it is still under way. For the default move, x goes from 11 to 3, so at
// half time it has covered 31/32 of -8 and stands at 3.25.
TEST_F(TutorialWords, ATweenFollowsItsCurveOverItsTime) {
  struct Case {
    const char* what;
    TutorialAction word;
    Vec3 (*read)(Object*);
    // Chosen against the tween's length: 30 frames are half of 1 s, 60 half of 2 s, 120 half of 4
    // s, and 15 a quarter of 1 s, where local y has gone from 2 to 1.5 on its way to 0.
    int frames;  // 1/60 s each
    Vec3 there;
  };
  // Ease-out exponential is 1 - 2^(-10 t): 31/32 of the way at half time; ease-out back
  // overshoots: 1.0877 at half time.
  const Case cases[] = {
      {"default curve and time", move_x("Box", 3), world_place, 30, {11 - 8 * 0.96875f, 2, 0.5f}},
      {"linear over 2 s", move_x("Box", 3, 2, Ease::Linear), world_place, 60, {7, 2, 0.5f}},
      {"back over 1 s",
       scale("Box", 2, 3, 1, Ease::OutBack),
       local_scale,
       30,
       {1 + 1.0877f, 1 + 2 * 1.0877f, 1}},
      {"linear turn over 4 s", turn_z("Box", 80, 4, Ease::Linear), turn, 120, {0, 0, 40}},
      {"local move, linear",
       move_local_y("Box", 0, 1, Ease::Linear),
       world_place,
       15,
       {11, 1.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SetUp();
    run(c.word);
    h.step(c.frames);
    expect_near(c.read(box()), c.there, c.what);
  }
}

// These words act at once, so each result is checked with no frame stepped in between.
TEST_F(TutorialWords, EachWordChangesWhatItNames) {
  struct Case {
    const char* what;
    TutorialAction word;
    // Asked twice, before and after the word. It takes the harness and looks its objects up each
    // time, since every case has a newly loaded scene.
    std::function<bool(Harness&)> done;
  };
  const auto sprite_of = [](Harness& h, const char* name) {
    return h.get<stage::SpriteRenderer>(name);
  };
  const Case cases[] = {
      {"colour opaque: the scoop counts as shown", colour(child("Box", 0), kOpaque),
       [](Harness& h) { return item::shown(h.find("Box")->child(0)); }},
      {"colour clear", colour("Box", kClear),
       [&](Harness& h) {
         // Clear is white with alpha 0, not black: the colour channels matter to the comparison as
         // well.
         return sprite_of(h, "Box")->color == stage::Color{1, 1, 1, 0};
       }},
      {"hide", hide("Box"), [&](Harness& h) { return !sprite_of(h, "Box")->enabled(); }},
      {"show", show("Carrier"), [&](Harness& h) { return sprite_of(h, "Carrier")->enabled(); }},
      {"carry_with: the hand and what it carries", carry_with("Carrier"),
       [&](Harness& h) {
         // Both renderers start disabled in the scene, so switching on the hand alone would fail
         // here.
         return sprite_of(h, "Carrier")->enabled() &&
                h.find("Carrier")->child(0)->get<stage::SpriteRenderer>()->enabled();
       }},
      {"show_text: the renderer, not the component", show_text("Timer"),
       [](Harness& h) {
         // The scene starts the text with its component enabled and only renderer_enabled off; the
         // word must change the second and leave the first.
         auto* t = h.get<stage::TextMesh>("Timer");
         return t->renderer_enabled && t->enabled();
       }},
      {"set_text", set_text("Timer", "0:03"),
       [](Harness& h) { return h.get<stage::TextMesh>("Timer")->get_text() == "0:03"; }},
      {"sprite", sprite("Box", "tutorial/hand"),
       [&](Harness& h) { return sprite_of(h, "Box")->sprite_name() == "hand"; }},
      {"sorting_order", sorting_order("Box", 6),
       [&](Harness& h) { return sprite_of(h, "Box")->order == 6; }},
      {"play_particles", play_particles("Sparks"),
       [](Harness& h) { return h.get<stage::ParticleSystem>("Sparks")->is_playing(); }},
      {"button_off: the button, not its picture", button_off("Skip"),
       [&](Harness& h) {
         return !h.get<SpriteButton>("Skip")->enabled() && sprite_of(h, "Skip")->enabled();
       }},
      // Built when it runs: the reference belongs to the scene of this case.
      {"activate a held inactive object", [](TutorialLevel& t) { activate(t.pop_up)(t); },
       [](Harness& h) { return h.find("Indicator") != nullptr; }},
      {"deactivate", deactivate("Box"), [](Harness& h) { return h.find("Box") == nullptr; }},
      {"place: local position, z 0", place("Box", -1, -2),
       [](Harness& h) {
         // Box starts at z 0.5, so this also shows that place sets z, where the move words keep
         // it.
         return h.find("Box")->local_position() == Vec3{-1, -2, 0};
       }},
      {"pulse_on", pulse_on("Box"),
       [](Harness& h) { return h.find("Box")->get<ScaleBtnEffect>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SetUp();
    // Guards against a case that proves nothing because the scene already starts in the wanted
    // state.
    EXPECT_FALSE(c.done(h)) << c.what << ": already so before the word";
    run(c.word);
    EXPECT_TRUE(c.done(h)) << c.what;
  }
}

TEST_F(TutorialWords, StoppingParticlesAndDestroyingTakeEffect) {
  // Sparks doesn't play on start, so it must be started first or the stop would have nothing to
  // show.
  run(play_particles("Sparks"));
  run(stop_particles("Sparks"));
  EXPECT_FALSE(h.get<stage::ParticleSystem>("Sparks")->is_playing());

  run(destroy(child("Box", 0)));
  EXPECT_EQ(box()->child_count(), 1);  // until the end of the frame
  h.step();
  EXPECT_EQ(box()->child_count(), 0);
}

TEST_F(TutorialWords, APulseOffReturnsToTheScaleItRemembered) {
  box()->set_local_scale({1, 1, 1});
  run(pulse_on("Box"));
  // Long enough for the swelling to be measurable, while the pulse is still on.
  h.seconds(0.3);
  EXPECT_GT(box()->local_scale().x, 1.01f);  // swelling
  run(pulse_off("Box"));
  // Leaves time for the way back to scale 1; by then the effect component must be gone too.
  h.seconds(1.1);
  expect_near(box()->local_scale(), {1, 1, 1}, "after the pulse");
  EXPECT_EQ(box()->get<ScaleBtnEffect>(), nullptr);
}

// A word that can't find its target logs a warning and does nothing. The warning spells out the
// path taken: a name, an index after ">" for a child, and "held" for an object reached through a
// reference.
TEST_F(TutorialWords, AMissingObjectOrPartIsNamedAndNothingElseHappens) {
  struct Case {
    TutorialAction word;
    const char* warning;
  };
  const Case cases[] = {
      {show("Nobody"), "tutorial: no object 'Nobody'"},
      {move_x(child("Box", 4), 3), "tutorial: no object 'Box' > 4"},
      {show("Indicator"), "tutorial: no object 'Indicator'"},  // inactive: not found by name
      {show(stage::ObjectRef{}), "tutorial: no object an empty reference"},
      {[](TutorialLevel& t) { show(child(t.pop_up, 3))(t); },
       "tutorial: no object held 'Indicator' > 3"},
      {play_particles("Box"), "tutorial: 'Box' has no ParticleSystem"},
      {set_text(child("Box", 0), "20"), "tutorial: 'Box' > 0 has no TextMesh"},
      {button_off("Box"), "tutorial: 'Box' has no SpriteButton"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Compared after 1.05 s, longer than a default tween. A move that fell back from the missing
    // child 4 to Box itself would show up here.
    const Vec3 before = box()->position();
    run(c.word);
    h.seconds(1.05);
    EXPECT_TRUE(h.logged(c.warning)) << c.warning;
    expect_near(box()->position(), before, c.warning);
  }
}

TEST_F(TutorialWords, TheTappingHandTurnsAtItsStationsRateAndPausesWhereItIs) {
  struct Case {
    TappingHand hand;
    // With the Colour reveal the renderer is already on and alpha is 0; with the Renderer reveal
    // alpha is already 1 and the renderer is off. Either way the hand starts invisible.
    bool renderer_on_before;  // the scene's start state that the station's reveal relies on
    float alpha_before;
  };
  // One turn takes 0.25 s, 2 s and 0.2 s in these cases.
  const Case cases[] = {
      {{"Hand", 50, 200, HandReveal::Colour}, true, 0},
      {{"Hand", 40, 20, HandReveal::Renderer}, false, 1},
      {{"Hand", 40, 200, HandReveal::Renderer}, false, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    tutorial->use_hand(c.hand);
    Object* hand = h.find("Hand");
    auto* r = hand->get<stage::SpriteRenderer>();
    r->set_enabled(c.renderer_on_before);
    r->color.a = c.alpha_before;
    const std::string what =
        std::to_string(c.hand.angle) + " degrees at " + std::to_string(c.hand.speed);
    // One turn lasts angle / speed seconds, easing out as every tween does unless told.
    const float turn_time = c.hand.angle / c.hand.speed;
    // Holds only within the first turn, which is enough for the two times asked, 0.05 and 0.1 s.
    // For 50 degrees in 0.25 s, 0.05 s is a fifth of the turn: 1 - 2^-2 = 0.75, so 37.5 degrees.
    auto angle_after = [&](float seconds) {
      return c.hand.angle * stage::ease(Ease::OutExpo, seconds / turn_time);
    };

    run(start_tapping());
    EXPECT_TRUE(r->enabled()) << what;
    EXPECT_FLOAT_EQ(r->color.a, 1) << what;
    h.step(3);  // 0.05 s
    const float paused_at = hand->euler().x;
    EXPECT_NEAR(paused_at, angle_after(0.05f), 0.05f) << what;

    run(hand_off());
    EXPECT_FALSE(r->enabled()) << what;
    // Time spent hidden must not count, or the check after the resume, at 0.1 s of turning, would
    // fail as well.
    h.seconds(0.5);
    EXPECT_NEAR(hand->euler().x, paused_at, 1e-4f) << what << ": paused";

    run(tap_at(1, 2));
    EXPECT_TRUE(r->enabled()) << what;
    EXPECT_EQ(hand->local_position(), (Vec3{1, 2, 0})) << what;
    h.step(3);  // resumed where it paused: 0.1 s of turning in all
    EXPECT_NEAR(hand->euler().x, angle_after(0.1f), 0.05f) << what << ": resumed";

    // Turn after turn, each from the start rotation again.
    h.seconds(3 * turn_time);
    EXPECT_GE(hand->euler().x, -1e-3f) << what;
    EXPECT_LE(hand->euler().x, c.hand.angle + 1e-3f) << what;
    const float now = hand->euler().x;
    // A hand that had stopped at the end of a turn would pass the range checks above, so the angle
    // must also change within two frames.
    h.step(2);
    EXPECT_NE(hand->euler().x, now) << what << ": still turning";
  }
}

TEST_F(TutorialWords, AHandCueHidesItsIconAndShowsTheHandWhereItTaps) {
  run(start_tapping());
  run(hand_off());
  // place_hand only moves the hand; tap_at and hand_cue move it and show it.
  run(place_hand(-3, -1));
  EXPECT_FALSE(renderer("Hand")->enabled());  // placed, still hidden
  run(hand_cue("Box", 2.5f, -0.5f));
  EXPECT_FALSE(renderer("Box")->enabled());
  EXPECT_TRUE(renderer("Hand")->enabled());
  EXPECT_EQ(h.find("Hand")->local_position(), (Vec3{2.5f, -0.5f, 0}));
}

TEST_F(TutorialWords, AStepsWordsRunInOrderAndTheNextStepAfterItsWait) {
  std::vector<int> calls;
  // The number after a step's words is the wait before the next step. The second step's 30 s
  // outlasts the test, so nothing follows it here.
  tutorial->table = {
      {{hook([&] { calls.push_back(1); }), hide("Box"), show("Box"),
        hook([&] { calls.push_back(2); })},
       0.5f},
      {{hook([&] { calls.push_back(3); })}, 30},
  };
  stage::send(h.find("Tutorial"), "yes_btn");
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));  // in the frame yes arrives
  EXPECT_TRUE(renderer("Box")->enabled());     // the later word of the step wins
  // The checks at 0.45 s and 0.55 s enclose the 0.5 s wait.
  h.seconds(0.45);
  EXPECT_EQ(calls.size(), 2u);
  h.seconds(0.1);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
