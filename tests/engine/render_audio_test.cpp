/*
 * Runs small JSON scenes in the headless test harness and checks the sound, particle and text
 * components by what they report. Playback is followed in two ways: through the list of audio
 * events the harness records, and through is_playing() after a counted number of steps. The step
 * counts carry the timing, since 30 steps make up half a second of scene time. The audio tests
 * share one scene, in which just one source starts by itself.
 */
#include <gtest/gtest.h>

#include "engine/data/catalogues.h"
#include "engine/render/audio.h"
#include "engine/render/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "input_fixture.h"

namespace {

using Kind = stage::AudioEvent::Kind;
using stage::AudioSource;

// Beeper, Plain and Silent switch play_on_start off, so after the first step the sole event comes
// from Music. Silent has no clip but keeps a volume of 0.5, which lets a test tell the source's
// own volume from the one passed to a one-shot.
const char* kSpeakers = R"({ "objects": [
  { "name": "Music", "components": [ { "type": "AudioSource", "clip": "music" } ] },
  { "name": "Beeper", "components": [ { "type": "AudioSource", "clip": "beep", "play_on_start": false } ] },
  { "name": "Plain", "components": [ { "type": "AudioSource", "clip": "plain", "play_on_start": false } ] },
  { "name": "Silent", "components": [ { "type": "AudioSource", "play_on_start": false, "volume": 0.5 } ] } ] })";

// Counts the output's events, as a back end would see them.
struct CountingOutput : stage::AudioOutput {
  int handled = 0;
  void handle(const stage::AudioEvent&) override { ++handled; }
};

TEST(RenderAudio, EventsAreRecordedAndPassedToTheOutput) {
  stage::testing::Harness h(yum_test::test_assets());
  CountingOutput out;
  h.world().audio().set_output(&out);
  ASSERT_TRUE(h.load_scene_json(kSpeakers));
  h.step();
  ASSERT_EQ(h.audio_events().size(), 1u);  // only the source that plays on start
  EXPECT_EQ(h.audio_events()[0].source, "Music");
  EXPECT_EQ(h.audio_events()[0].clip, "music");
  EXPECT_TRUE(h.audio_events()[0].loop);  // the clip says so
  // The source's volume and the argument multiply: 0.5 x 0.5 gives the 0.25 expected below.
  h.get<AudioSource>("Silent")->play_one_shot(stage::load_clip("beep"), 0.5f);
  h.get<AudioSource>("Silent")->play();  // no clip: nothing to ask
  h.get<AudioSource>("Music")->stop();
  // The three are the play on start, the one-shot and the stop. play() on the source without a
  // clip added nothing.
  ASSERT_EQ(h.audio_events().size(), 3u);
  const auto& one_shot = h.audio_events()[1];
  EXPECT_EQ(one_shot.kind, Kind::OneShot);
  EXPECT_EQ(one_shot.source, "Silent");
  EXPECT_FLOAT_EQ(one_shot.volume, 0.25f);
  EXPECT_EQ(h.audio_events()[2].kind, Kind::Stop);
  EXPECT_EQ(h.audio_count(Kind::Play, "music"), 1);
  EXPECT_EQ(out.handled, 3);
  // out is declared after h and so is destroyed before it; detaching it here keeps the world from
  // holding a pointer to a dead output.
  h.world().audio().set_output(nullptr);
}

TEST(RenderAudio, IsPlayingLastsTheClipsDurationUnlessItLoops) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(kSpeakers));
  h.step();
  auto* beep = h.get<AudioSource>("Beeper");    // 0.5 s
  auto* plain = h.get<AudioSource>("Plain");    // 1 s
  auto* music = h.get<AudioSource>("Music");    // loops
  auto* silent = h.get<AudioSource>("Silent");  // one-shots only
  EXPECT_FALSE(beep->is_playing());
  beep->play();
  plain->play();
  silent->play_one_shot(beep->clip);
  // One step short of the half second: the clip and the one-shot started together and must both
  // still count as playing. The next step ends both, while the one-second clip needs 30 more.
  h.step(29);
  EXPECT_TRUE(beep->is_playing());
  EXPECT_TRUE(silent->is_playing());
  h.step();
  EXPECT_FALSE(beep->is_playing());
  EXPECT_FALSE(silent->is_playing());
  EXPECT_TRUE(plain->is_playing());
  h.step(30);
  EXPECT_FALSE(plain->is_playing());
  h.seconds(10);
  EXPECT_TRUE(music->is_playing());
  music->stop();
  EXPECT_FALSE(music->is_playing());
  beep->play();
  beep->object()->set_active(false);  // a source that goes away stops
  EXPECT_FALSE(beep->is_playing());
}

TEST(RenderParticles, PlayLastsItsLifetimeOrUntilStopped) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Burst", "components": [ { "type": "ParticleSystem", "sprite": "test/square",
                                        "lifetime": 0.5, "play_on_start": false } ] },
    { "name": "Auto", "components": [ { "type": "ParticleSystem" } ] } ] })"));
  h.step();
  auto* burst = h.get<stage::ParticleSystem>("Burst");
  EXPECT_TRUE(h.get<stage::ParticleSystem>("Auto")->is_playing());
  EXPECT_FALSE(burst->is_playing());
  // Sent by name here and called directly further down; both ways raise play_count, which stop()
  // leaves as it is.
  stage::send(h.find("Burst"), "play");
  EXPECT_EQ(burst->play_count(), 1);
  h.step(29);
  EXPECT_TRUE(burst->is_playing());
  h.step();
  EXPECT_FALSE(burst->is_playing());
  burst->play();
  burst->stop();
  EXPECT_FALSE(burst->is_playing());
  EXPECT_EQ(burst->play_count(), 2);
}

TEST(RenderText, FieldsLoadAndABadAlignmentIsAnError) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Label", "components": [ { "type": "TextMesh", "text": "0", "size": 0.3,
        "color": "#ff000080", "alignment": "right", "order": 4 } ] } ] })"));
  auto* t = h.get<stage::TextMesh>("Label");
  EXPECT_EQ(t->text, "0");
  EXPECT_FLOAT_EQ(t->size, 0.3f);
  // The last pair of the colour is alpha: hex 80 is 128, about 0.502 of full.
  EXPECT_NEAR(t->color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(t->alignment, stage::TextAlign::Right);
  EXPECT_EQ(t->order, 4);
  t->set_text("120");
  EXPECT_EQ(t->get_text(), "120");

  EXPECT_FALSE(h.load_scene_json(R"({ "objects": [
    { "name": "Label", "components": [ { "type": "TextMesh", "alignment": "middle" } ] } ] })"));
  EXPECT_TRUE(yum_test::logged_part(h, "TextMesh.alignment"));
}

}  // namespace
