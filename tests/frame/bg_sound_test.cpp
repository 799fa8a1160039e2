// The background music: started once, it survives every load, and a scene that brings its own
// music object again does not add a second tune.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

using Kind = stage::AudioEvent::Kind;

// The source has play_on_start off, so the one Play event in the first test has to come from
// BgSoundScript. Note is there to show that children go along with the music object, and Menu is
// an ordinary object that should be gone after the next load.
const char* kStart = R"({ "objects": [
    { "name": "Bg_Sound1", "components": [
      { "type": "AudioSource", "clip": "bg_music", "loop": true, "play_on_start": false },
      { "type": "BgSoundScript" } ],
      "children": [ { "name": "Note" } ] },
    { "name": "Menu" } ] })";

const char* kOther = R"({ "objects": [ { "name": "Level" } ] })";

// Counts the music objects among the roots of both the loaded scene and the persistent one, since
// a second copy could sit in either. Children are not searched.
int music_objects(stage::testing::Harness& h) {
  int n = 0;
  for (auto* s : {&h.world().scene(), &h.world().persistent()})
    for (const auto& r : s->roots())
      if (r->name() == "Bg_Sound1") ++n;
  return n;
}

TEST(BgSoundScriptTest, TheMusicStartsOnceAndSurvivesLoadsWithItsChildren) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene_json(kStart, "Start"));
  h.step();
  EXPECT_EQ(h.audio_count(Kind::Play, "bg_music"), 1);
  EXPECT_TRUE(h.get<stage::AudioSource>("Bg_Sound1")->is_playing());
  ASSERT_TRUE(h.load_scene_json(kOther, "Level"));
  h.seconds(2);
  ASSERT_NE(h.find("Bg_Sound1"), nullptr);
  EXPECT_TRUE(h.find("Bg_Sound1")->survives_loads());
  EXPECT_NE(h.find_path("Bg_Sound1/Note"), nullptr);
  EXPECT_EQ(h.find("Menu"), nullptr);
  EXPECT_TRUE(h.get<stage::AudioSource>("Bg_Sound1")->is_playing());
  // Still one Play and no Stop over both scenes: the tune ran on through the load and was not
  // stopped and started again.
  EXPECT_EQ(h.audio_count(Kind::Play, "bg_music"), 1);
  EXPECT_EQ(h.audio_count(Kind::Stop, "bg_music"), 0);
}

TEST(BgSoundScriptTest, StartingTheMusicSceneAgainKeepsOneTune) {
  // Also with a source that plays by itself on start: the newcomer never starts.
  for (bool play_on_start : {false, true}) {
    SCOPED_TRACE(play_on_start ? "plays on start" : "played by the script");
    std::string start = kStart;
    // The replaced text is 22 characters long, from the opening quote of the key to the end of
    // false. The rest of the scene stays the same.
    if (play_on_start)
      start.replace(start.find("\"play_on_start\": false"), 22, "\"play_on_start\": true ");
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene_json(start, "Start"));
    h.step();
    // Kept as a pointer so that the end of the test can tell the first object from a newcomer with
    // the same name.
    stage::Object* first = h.find("Bg_Sound1");
    for (int visit = 0; visit < 3; ++visit) {
      ASSERT_TRUE(h.load_scene_json(kOther, "Level"));
      h.step();
      ASSERT_TRUE(h.load_scene_json(start, "Start"));
      // Two frames, so that the second Bg_Sound1 has had its start before the next load or the
      // counts below.
      h.step(2);
    }
    EXPECT_EQ(music_objects(h), 1);
    EXPECT_EQ(h.find("Bg_Sound1"), first);
    EXPECT_TRUE(first->get<stage::AudioSource>()->is_playing());
    EXPECT_EQ(h.audio_count(Kind::Play, "bg_music"), 1);
    EXPECT_EQ(h.audio_count(Kind::Stop, "bg_music"), 0);
  }
}

}  // namespace
