// The game's music starts with the start scene and plays on, once, through every later scene.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

TEST(StartMusic, PlaysOnceAcrossSceneLoads) {
  stage::testing::Harness h;
  ASSERT_TRUE(h.load_scene(0));
  h.step(2);
  EXPECT_EQ(h.audio_count(stage::AudioEvent::Kind::Play, "bg_music"), 1);
  for (int scene : {1, 0, 2}) {
    h.world().scenes().load(scene);
    h.step(2);
    ASSERT_EQ(h.world().scenes().current_index(), scene);
    ASSERT_NE(h.find("Bg_Sound1"), nullptr);
  }
  EXPECT_EQ(h.audio_count(stage::AudioEvent::Kind::Play, "bg_music"), 1);
  EXPECT_EQ(h.audio_count(stage::AudioEvent::Kind::Stop, "bg_music"), 0);
}

}  // namespace
