// Each station's tutorial opens with a prompt of its own: a child at the coffee stand is not
// asked whether to learn burgers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"

namespace {

TEST(TutorialPrompts, EveryStationAsksWithItsOwnPrompt) {
  const std::map<int, const char*> tutorials = {
      {9, "burger"}, {10, "beach"}, {11, "desert"}, {12, "pizza"}, {13, "iceland"}};
  std::map<std::string, const char*> asked_by;  // prompt sprite -> the first station showing it
  for (const auto& [scene, station] : tutorials) {
    SCOPED_TRACE(station);
    stage::testing::Harness h;
    ASSERT_TRUE(h.load_scene(scene));
    h.step(40);  // the prompt shows half a second after the start
    stage::Object* prompt = h.find("Prompt");
    ASSERT_NE(prompt, nullptr);
    const auto* renderer = prompt->get<stage::SpriteRenderer>();
    ASSERT_TRUE(renderer != nullptr && renderer->sprite != nullptr);
    const std::string& sprite = renderer->sprite->path;
    const auto [first, is_new] = asked_by.emplace(sprite, station);
    EXPECT_TRUE(is_new) << sprite << " is also the prompt of the " << first->second << " station";
  }
}

}  // namespace
