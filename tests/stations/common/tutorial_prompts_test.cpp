// Each station's tutorial opens with a prompt of its own and closes with a pop-up of its own: a
// child at the coffee stand is neither asked whether to learn burgers nor shown burgers at the end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "frame/SceneIndex.h"

namespace {

TEST(TutorialPrompts, EveryStationAsksAndClosesWithItsOwnPictures) {
  using scene_index::tutorial_of;
  const std::map<int, const char*> tutorials = {{tutorial_of(scene_index::kBurgerLevel), "burger"},
                                                {tutorial_of(scene_index::kBeachLevel), "beach"},
                                                {tutorial_of(scene_index::kDesertLevel), "desert"},
                                                {tutorial_of(scene_index::kPizzaLevel), "pizza"},
                                                {tutorial_of(scene_index::kIceLevel), "iceland"}};
  for (const char* object : {"Prompt", "Pop_up1"}) {
    std::map<std::string, const char*> shown_by;  // sprite -> the first station showing it
    for (const auto& [scene, station] : tutorials) {
      SCOPED_TRACE(std::string(station) + ", " + object);
      stage::testing::Harness h;
      ASSERT_TRUE(h.load_scene(scene));
      h.step(40);  // the prompt shows half a second after the start
      stage::Object* o = h.find(object);
      ASSERT_NE(o, nullptr);
      const auto* renderer = o->get<stage::SpriteRenderer>();
      ASSERT_TRUE(renderer != nullptr && renderer->sprite != nullptr);
      const std::string& sprite = renderer->sprite->path;
      const auto [first, is_new] = shown_by.emplace(sprite, station);
      EXPECT_TRUE(is_new) << sprite << " is also shown by the " << first->second << " station";
    }
  }
}

}  // namespace
