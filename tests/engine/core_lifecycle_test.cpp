// Engine calls arrive in the documented order, also for components added while the game runs.
#include <gtest/gtest.h>

#include "tests/engine/core_fixture.h"

using core_test::calls;
using core_test::Recorder;
using stage::testing::Harness;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { calls().clear(); }
  Harness h;
};

TEST_F(Lifecycle, SceneStartThenFirstFrame) {
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "A", "components": [ { "type": "Recorder" } ] },
    { "name": "B", "active": false, "components": [ { "type": "Recorder" } ] } ] })"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.on_enable"}));
  h.step();
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.on_enable", "A.start", "A.update"}));

  calls().clear();
  h.find_path("B")->set_active(true);  // creation waited for the first activation
  EXPECT_EQ(calls(), (std::vector<std::string>{"B.awake", "B.on_enable"}));
  calls().clear();
  h.step();
  EXPECT_EQ(calls(), (std::vector<std::string>{"B.start", "B.update"}));
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeStartsBeforeItsFirstUpdate) {
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "A" } ] })"));
  h.step();
  auto* r = h.find("A")->add<Recorder>();
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.on_enable"}));
  EXPECT_FALSE(r->started());
  h.step();
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.on_enable", "A.start", "A.update"}));
  EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, ObjectMarkedForDestructionNeverStarts) {
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [ { "name": "A" } ] })"));
  h.find("A")->add<Recorder>();
  stage::destroy(h.find("A"));
  h.step();
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"A.awake", "A.on_enable", "A.on_disable", "A.on_destroy"}));
}

TEST_F(Lifecycle, DisabledBehaviourStartsWhenSwitchedOn) {
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "A", "components": [ { "type": "Recorder", "enabled": false } ] } ] })"));
  h.step(3);
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake"}));
  h.get<Recorder>("A")->set_enabled(true);
  h.step();
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.on_enable", "A.start", "A.update"}));
}

TEST_F(Lifecycle, DeactivatingCallsOnDisableAndStopsUpdates) {
  ASSERT_TRUE(h.load_scene_json(
      R"({ "objects": [ { "name": "P", "children": [ { "name": "C", "components": [ { "type": "Recorder" } ] } ] } ] })"));
  h.step();
  auto* r = h.find("C")->get<Recorder>();
  h.find("P")->set_active(false);
  EXPECT_EQ(calls().back(), "C.on_disable");
  int before = r->updates;
  h.step(2);
  EXPECT_EQ(r->updates, before);
}

}  // namespace
