// The pressed-name capture: copies of one template share one name.
#include <gtest/gtest.h>

#include "frame/GetName.h"
#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

TEST(GetName, APressStoresTheNameTheObjectAndALogLine) {
  Harness h(button_options());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [ { "type": "Camera" } ] },
    { "name": "Coin_Prefab", "position": [-3, 0, 0],
      "components": [ { "type": "SpriteRenderer", "sprite": "test/square" },
                      { "type": "BoxCollider" }, { "type": "GetName" } ] },
    { "name": "Plain", "position": [3, 0, 0], "components": [ { "type": "BoxCollider" } ] } ] })"));
  h.step();
  stage::Object* first = stage::instantiate(h.find("Coin_Prefab"));
  stage::Object* second = stage::instantiate(h.find("Coin_Prefab"));
  first->set_position({0, 0, 0});
  second->set_position({1.5f, 0, 0});
  ASSERT_EQ(first->name(), second->name());
  const std::string name = first->name();
  h.step();

  ASSERT_TRUE(h.tap(stage::Vec3{1.5f, 0, 0}));
  EXPECT_EQ(GetName::clickedCardName, name);
  EXPECT_EQ(GetName::clickedObject.get(), second);
  EXPECT_TRUE(h.logged(name + "-"));
  // The name alone finds one of the copies, not necessarily the one pressed.
  stage::Object* found = stage::find(GetName::clickedCardName);
  EXPECT_TRUE(found == first || found == second);

  ASSERT_TRUE(h.tap(stage::Vec3{0, 0, 0}));
  EXPECT_EQ(GetName::clickedObject.get(), first);
  EXPECT_EQ(h.log().count(name + "-"), 2);

  // An object without GetName leaves the last name in place.
  ASSERT_TRUE(h.tap("Plain"));
  EXPECT_EQ(GetName::clickedCardName, name);

  // The handle reads empty once the pressed copy is gone; the name stays.
  stage::destroy(first);
  h.step();
  EXPECT_EQ(GetName::clickedObject.get(), nullptr);
  EXPECT_EQ(GetName::clickedCardName, name);
}

}  // namespace
