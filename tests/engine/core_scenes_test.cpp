// Scene files, the build list and the scene manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/services.h"
#include "tests/engine/core_fixture.h"

using core_test::Recorder;
using stage::testing::Harness;
using stage::testing::HarnessOptions;

namespace {

// Checks how scene text becomes a scene or a list of errors, and how the scene manager changes
// from one scene to another. The loader tests pass JSON text straight to load_scene_text; the
// manager tests open a Harness on the folder core_assets selects. There load only makes a request,
// which shows after the next step, so tests look both before and after h.step(). They count on
// that folder's build list having First at index 0, Second at 1 and Broken at 2.
HarnessOptions core_assets() {
  HarnessOptions o;
  o.assets_dir = std::string(YUM_TEST_ASSETS) + "/core";
  return o;
}

TEST(SceneLoader, ReportsEveryErrorWithFileObjectAndField) {
  auto r = stage::load_scene_text(R"({ "objects": [
    { "name": "Ok" },
    { "name": "Bad", "colour": 3, "position": [1], "components": [
      { "type": "Nope" },
      { "type": "Recorder", "value": "x", "target": "Missing/Path", "wat": 1 } ],
      "children": [ { "name": "Kid", "active": "yes" } ] } ] })",
                                  "kitchen.json", "kitchen", 4);
  EXPECT_EQ(r.scene, nullptr);  // a scene with errors is not started
  std::vector<std::string> expected = {
      "kitchen.json: object 'Bad', field 'colour': unknown key",
      "kitchen.json: object 'Bad', field 'position': expected [x, y] or [x, y, z]",
      "kitchen.json: object 'Bad', field 'type': unknown component class 'Nope'",
      "kitchen.json: object 'Bad/Kid', field 'active': expected true or false",
      "kitchen.json: object 'Bad', field 'Recorder.target': no object at path 'Missing/Path'",
      "kitchen.json: object 'Bad', field 'Recorder.value': expected a whole number",
      "kitchen.json: object 'Bad', field 'Recorder.wat': unknown field",
  };
  // Both lists are sorted, so the order of the messages is free, but a missing, extra or repeated
  // one still fails.
  std::sort(expected.begin(), expected.end());
  auto got = r.errors;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected);
}

TEST(SceneLoader, MalformedJsonNamesTheFileLineAndColumn) {
  auto r = stage::load_scene_text("{ \"objects\": [\n  { \"name\": } ] }", "menu.json", "menu", 1);
  ASSERT_EQ(r.errors.size(), 1u);
  // rfind with position 0 tests only the start; the parser's own words after the column are left
  // open.
  EXPECT_EQ(r.errors[0].rfind("menu.json: not valid JSON at line 2, column 13: ", 0), 0u)
      << r.errors[0];
}

TEST(SceneManager, LoadTakesEffectAtTheEndOfTheFrameAndSurvivorsStay) {
  Harness h(core_assets());
  ASSERT_TRUE(h.load_scene(0));
  EXPECT_EQ(h.world().scenes().current_index(), 0);
  stage::keep_across_loads(h.find("Keeper"));
  h.step();
  h.world().scenes().load("Second");
  EXPECT_NE(h.find("FirstOnly"), nullptr);  // the rest of the step still sees the old scene
  h.step();
  EXPECT_EQ(h.world().scenes().current_index(), 1);
  EXPECT_EQ(h.find("FirstOnly"), nullptr);
  EXPECT_NE(h.find("SecondOnly"), nullptr);
  ASSERT_NE(h.find("Keeper"), nullptr);
  EXPECT_EQ(h.find("Keeper")->get<Recorder>()->label, "keeper");
}

TEST(SceneManager, UnknownOrBrokenScenesChangeNothing) {
  Harness h(core_assets());
  ASSERT_TRUE(h.load_scene("First"));
  // These two are refused in the call itself, before any step; "Broken" is in the list, so it
  // fails only when the step tries to start it.
  h.world().scenes().load(99);
  h.world().scenes().load("Nowhere");
  EXPECT_TRUE(h.logged("no scene with build index 99"));
  EXPECT_TRUE(h.logged("no scene named 'Nowhere' in the build list"));
  h.world().scenes().load(2);
  h.step();
  EXPECT_TRUE(h.logged("scene 'Broken' has errors and was not started"));
  EXPECT_EQ(h.world().scenes().current_index(), 0);
  EXPECT_NE(h.find("FirstOnly"), nullptr);
}

TEST(SceneManager, ABrokenSceneDuringPlayIsNamedInAnAlertAndTheFallbackStarts) {
  struct Case {
    const char* fallback;
    int scene_after;
    bool stuck;
  };
  // With "Second" the fallback runs in place of the broken scene; with "Broken" the fallback fails
  // too, First stays current and the manager is stuck. Even then one alert is shown, not one for
  // each failure.
  for (const Case c : {Case{"Second", 1, false}, Case{"", 0, true}, Case{"Broken", 0, true}}) {
    SCOPED_TRACE(c.fallback);
    Harness h(core_assets());
    auto* alert = dynamic_cast<stage::HeadlessAlert*>(h.world().services().alert.get());
    ASSERT_NE(alert, nullptr);
    h.world().scenes().set_fallback(c.fallback);
    ASSERT_TRUE(h.load_scene("First"));
    h.world().scenes().load("Broken");
    h.step();
    EXPECT_EQ(h.world().scenes().current_index(), c.scene_after);
    EXPECT_EQ(h.world().scenes().stuck(), c.stuck);
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_NE(alert->shown()[0].message.find("'Broken'"), std::string::npos);
    h.step();
    EXPECT_EQ(alert->shown().size(), 1u);  // once, not every frame
  }
}

TEST(SceneManager, CheckAllReportsEveryBrokenFile) {
  Harness h(core_assets());
  auto errors = h.world().scenes().check_all();
  // All five come from broken.json, so the good scenes of the folder add none.
  EXPECT_EQ(errors.size(), 5u);
  for (const auto& e : errors)
    EXPECT_NE(e.find("broken.json: object 'Bad'"), std::string::npos) << e;
}

}  // namespace
