/*
 * Loads small scenes and checks where sprites lie in the world, which points they contain and in
 * what order they are drawn. Bounds come back as an optional box: it is empty for an inactive
 * object, so the tests check it before reading it. The expected boxes are worked out by hand from
 * sprites one unit square or two units wide, turned, scaled and nested. The last test compares the
 * names in the draw list, where sprites and text share one order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "input_fixture.h"

namespace {

using stage::SpriteRenderer;
using stage::Vec3;

// The tolerance absorbs rounding from the sines and cosines of turned objects; the label says
// which case failed, as the cases run in a loop.
void expect_near(const Vec3& a, const Vec3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(RenderSprite, BoundsFollowTheFullWorldTransform) {
  stage::testing::Harness h(yum_test::test_assets());
  // For the diagonal case: a 2 x 1 sprite at scale 2 has half sizes 2 and 1, and turned by 45
  // degrees it reaches (2 + 1) / sqrt(2), about 2.12, along both axes.
  const float r2 = std::sqrt(2.0f);
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Plain", "position": [1, 2, 3], "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "Quarter", "rotation": 90, "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" } ] },
    { "name": "Diagonal", "rotation": 45, "scale": 2, "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" } ] },
    { "name": "Mirrored", "scale": [-1, 1], "components": [ { "type": "SpriteRenderer", "sprite": "test/corner" } ] },
    { "name": "Tilted", "rotation": [0, 60, 0], "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "Parent", "position": [1, 0, 0], "rotation": 90, "scale": [2, 1], "children": [
      { "name": "Child", "position": [1, 0, 0], "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] } ] } ] })"));
  struct Case {
    const char* path;
    Vec3 min, max;
  };
  // Cosine and sine of 60 degrees. Turned about y, the unit square's half width of 0.5 splits into
  // 0.25 along x and about 0.433 along z, so the box gains depth.
  const float c60 = 0.5f, s60 = std::sqrt(3.0f) / 2;
  // For the nested case, the child's offset (1, 0) is stretched to (2, 0), turned to (0, 2) and
  // moved to (1, 2). Its half width becomes 1 along y and its half height stays 0.5 along x.
  const Case cases[] = {
      {"Plain", {0.5f, 1.5f, 3}, {1.5f, 2.5f, 3}},
      {"Quarter", {-0.5f, -1, 0}, {0.5f, 1, 0}},
      {"Diagonal", {-3 / r2, -3 / r2, 0}, {3 / r2, 3 / r2, 0}},
      {"Mirrored", {-2, 0, 0}, {0, 1, 0}},  // pivot at the bottom left corner, flipped in x
      {"Tilted", {-c60 / 2, -0.5f, -s60 / 2}, {c60 / 2, 0.5f, s60 / 2}},  // foreshortened
      // The parent turns the child's offset onto y and stretches its own x, which is world y.
      {"Parent/Child", {0.5f, 1, 0}, {1.5f, 3, 0}},
  };
  for (const auto& c : cases) {
    auto b = h.find_path(c.path)->get<SpriteRenderer>()->bounds();
    // Stops the test before an empty optional is read.
    ASSERT_TRUE(b) << c.path;
    expect_near(b->min, c.min, c.path);
    expect_near(b->max, c.max, c.path);
  }
}

TEST(RenderSprite, InactiveHasNoBoundsZeroScaleAnEmptyBoxDisabledKeepsThem) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Off", "active": false, "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "Parent", "active": false, "children": [
      { "name": "Child", "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] } ] },
    { "name": "Zero", "position": [2, 1, 0], "scale": 0, "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" } ] },
    { "name": "Disabled", "components": [ { "type": "SpriteRenderer", "sprite": "test/square", "enabled": false } ] } ] })"));
  EXPECT_FALSE(h.find_path("Off")->get<SpriteRenderer>()->bounds());
  // The child is active itself; its parent alone switches it off, and activating the parent brings
  // the bounds back without a step in between.
  auto* child = h.find_path("Parent/Child")->get<SpriteRenderer>();
  EXPECT_FALSE(child->bounds());
  EXPECT_FALSE(child->contains_strict({0, 0, 0}));
  h.find_path("Parent")->set_active(true);
  EXPECT_TRUE(child->bounds());

  auto zero = h.find("Zero")->get<SpriteRenderer>()->bounds();
  // Zero scale still gives a box, shrunk to the object's position, unlike an inactive object,
  // which gives none. Having no inside, that box contains not even its own centre.
  ASSERT_TRUE(zero);
  expect_near(zero->min, {2, 1, 0}, "zero min");
  expect_near(zero->max, {2, 1, 0}, "zero max");
  EXPECT_FALSE(zero->contains_strict({2, 1, 0}));

  auto* disabled = h.find("Disabled")->get<SpriteRenderer>();
  // Disabling the component stops the drawing but not the hit test.
  EXPECT_TRUE(disabled->contains_strict({0.1f, 0.1f, 0}));
}

TEST(RenderSprite, ContainsStrictlyInXAndYOnly) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Target", "position": [1, 1, 0], "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" } ] } ] })"));
  auto* r = h.find("Target")->get<SpriteRenderer>();
  struct Case {
    Vec3 p;
    bool inside;
  };
  // The sprite covers x from 0 to 2 and y from 0.5 to 1.5. Points exactly on an edge are outside,
  // a thousandth further in is inside, and z = -50 changes nothing.
  const Case cases[] = {
      {{1, 1, 0}, true},   {{1.999f, 0.501f, 0}, true}, {{2, 1, 0}, false},
      {{0, 1, 0}, false},  {{1, 1.5f, 0}, false},       {{1, 0.5f, 0}, false},
      {{1, 1, -50}, true}, {{2.1f, 1, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(r->contains_strict(c.p), c.inside) << c.p.x << ", " << c.p.y << ", " << c.p.z;
}

// Under lies nearest at z -5 yet comes first, because its order of -1 outranks depth. Within order
// 0, z 4 goes before z -1, and FarA precedes FarText at equal depth because it stands earlier in
// the scene. Off, Hidden and Blank must not appear.
TEST(RenderSprite, DrawListBySortingOrderThenFartherFirstThenSceneOrder) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(yum_test::with_camera(R"(
    { "name": "Top", "components": [ { "type": "SpriteRenderer", "sprite": "test/square", "order": 2 } ] },
    { "name": "Near", "position": [0, 0, -1], "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "FarA", "position": [0, 0, 4], "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "Group", "children": [
      { "name": "FarText", "position": [0, 0, 4], "components": [ { "type": "TextMesh", "text": "12" } ] } ] },
    { "name": "Under", "position": [0, 0, -5], "components": [ { "type": "SpriteRenderer", "sprite": "test/square", "order": -1 } ] },
    { "name": "Off", "components": [ { "type": "SpriteRenderer", "sprite": "test/square", "enabled": false } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "SpriteRenderer", "sprite": "test/square" } ] },
    { "name": "Blank", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Timer", "components": [ { "type": "TextMesh", "text": "5", "order": 2 } ] })")));
  h.find("Timer")->get<stage::TextMesh>()->renderer_enabled = false;
  // Builds the list afresh at each call, so the second check sees the switched renderer. An item
  // carries either a sprite or a text, and the null one tells which.
  auto names = [&h] {
    std::vector<std::string> out;
    for (const auto& item : stage::draw_list(h.world()))
      out.push_back(item.sprite ? item.sprite->object()->name() : item.text->object()->name());
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(), (Names{"Under", "FarA", "FarText", "Near", "Top"}));
  h.find("Timer")->get<stage::TextMesh>()->renderer_enabled = true;
  // Timer ties with Top in both order and depth, so its later place in the scene puts it last.
  EXPECT_EQ(names(), (Names{"Under", "FarA", "FarText", "Near", "Top", "Timer"}));
}

}  // namespace
