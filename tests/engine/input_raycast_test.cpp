/*
 * Casts rays into scenes built from JSON and checks which collider they meet, at what distance,
 * and which comes first when several are met. The rays come from ray_at, which starts at z -10 and
 * looks along +z, so the distance of a hit is its z plus 10. Changes to scale, to activity and to
 * the set of loaded objects count at the next cast without a frame step, while a destroyed object
 * can be hit until the frame ends. The last tests check how a collider takes its size and place
 * from a sprite.
 */
#include <gtest/gtest.h>

#include "engine/input/box_collider.h"
#include "engine/input/camera.h"
#include "engine/input/physics.h"
#include "engine/render/sprite_renderer.h"
#include "input_fixture.h"

namespace {

using stage::BoxCollider;
using stage::Ray;
using stage::Vec3;
namespace physics = stage::physics;

// Straight into the screen, from in front of everything.
Ray ray_at(float x, float y) {
  return Ray{{x, y, -10}, {0, 0, 1}};
}

// An empty name stands for a miss, so a test can compare strings without first looking into the
// optional.
std::string hit_name(const Ray& r, float limit = stage::kNoLimit) {
  auto hit = physics::raycast(r, limit);
  return hit ? hit->collider->object()->name() : "";
}

TEST(InputRaycast, NearestOfOverlappingCollidersWithDistances) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Front", "position": [0, 0, -1],
      "components": [ { "type": "BoxCollider", "size": [2, 2, 0] } ] },
    { "name": "Back", "position": [0.5, 0, 0],
      "components": [ { "type": "BoxCollider", "size": [2, 2, 1] } ] } ] })"));
  auto all = physics::raycast_all(ray_at(0.2f, 0));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->object()->name(), "Front");
  EXPECT_FLOAT_EQ(all[0].distance, 9);
  EXPECT_EQ(all[1].collider->object()->name(), "Back");
  EXPECT_FLOAT_EQ(all[1].distance, 9.5f);  // its front face, half its depth before z 0
  EXPECT_FLOAT_EQ(all[1].point.z, -0.5f);
  // Front covers x -1 to 1 and Back -0.5 to 1.5, so 1.3 meets Back alone. Both end at y 1, so the
  // ray at 1.5 below meets neither.
  EXPECT_EQ(hit_name(ray_at(1.3f, 0)), "Back");  // outside Front only
  EXPECT_EQ(hit_name(ray_at(0, 1.5f)), "");
}

TEST(InputRaycast, TiesGoToHigherSortingOrderThenLaterInSceneOrder) {
  struct Case {
    int order_first, order_second;
    const char* expected;
  };
  // Equal orders fall back to scene order, which goes down into children: Second counts as later
  // though it is nested under Holder. Of -1 and -3 the higher is -1, so First wins.
  const Case cases[] = {{0, 0, "Second"}, {5, 0, "First"}, {0, 5, "Second"}, {-1, -3, "First"}};
  for (const auto& c : cases) {
    stage::testing::Harness h(yum_test::test_assets());
    // Both boxes stand at the origin with the same sprite, so their distances are equal and the
    // tie rule alone decides.
    std::string scene = R"({ "objects": [
      { "name": "First", "components": [
          { "type": "SpriteRenderer", "sprite": "test/square", "order": )" +
                        std::to_string(c.order_first) + R"( }, { "type": "BoxCollider" } ] },
      { "name": "Holder", "children": [ { "name": "Second", "components": [
          { "type": "SpriteRenderer", "sprite": "test/square", "order": )" +
                        std::to_string(c.order_second) + R"( },
          { "type": "BoxCollider" } ] } ] } ] })";
    ASSERT_TRUE(h.load_scene_json(scene));
    EXPECT_EQ(hit_name(ray_at(0, 0)), c.expected)
        << "orders " << c.order_first << " and " << c.order_second;
  }
}

TEST(InputRaycast, LengthLimit) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Box", "components": [ { "type": "BoxCollider", "size": [1, 1, 0] } ] } ] })"));
  struct Case {
    float limit;
    bool hits;
  };
  // The box is flat at z 0, a distance of 10 from the start of the ray. A limit of exactly 10
  // still hits and 9.99 falls short; zero and -1 hit nothing, so neither is read as "no limit".
  const Case cases[] = {{stage::kNoLimit, true}, {100000000, true}, {10, true},
                        {9.99f, false},          {0, false},        {-1, false}};
  BoxCollider* box = h.get<BoxCollider>("Box");
  for (const auto& c : cases) {
    EXPECT_EQ(physics::raycast(ray_at(0, 0), c.limit).has_value(), c.hits) << c.limit;
    stage::RaycastHit hit;
    EXPECT_EQ(box->raycast(ray_at(0, 0), c.limit, hit), c.hits) << c.limit;
  }
}

TEST(InputRaycast, OrientedBoxUnderTheWorldTransform) {
  stage::testing::Harness h(yum_test::test_assets());
  // A thin bar turned 45 degrees under a parent that doubles it: a diagonal of half length 2.
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Parent", "position": [1, 0, 0], "scale": 2, "children": [
      { "name": "Bar", "rotation": 45, "components": [
        { "type": "BoxCollider", "center": [0.25, 0, 0], "size": [2, 0.1, 0.2] } ] } ] } ] })"));
  // The centre lies 0.25 * 2 = 0.5 along the diagonal, which is 0.354 in both x and y from the
  // parent at x 1. The point (2.6, 1.6) is 2.26 along, short of the end at 2.5, while (3, 2) is
  // 2.83 along. The point (1.7, 0.2) is 0.35 off the diagonal, more than the bar's 0.1.
  struct Case {
    float x, y;
    bool hits;
  };
  // From the parent's origin the bar runs -1.5 to 2.5 along the diagonal, 0.1 to either side.
  const Case cases[] = {
      {1.354f, 0.354f, true},  // the centre
      {2.6f, 1.6f, true},      // near the far end
      {3.0f, 2.0f, false},     // past the far end
      {1.7f, 0.2f, false},     // inside the axis-aligned box around it, off the bar
      {0.2f, -0.8f, true},     // near the other end
  };
  for (const auto& c : cases)
    EXPECT_EQ(hit_name(ray_at(c.x, c.y)) == "Bar", c.hits) << c.x << ", " << c.y;
}

TEST(InputRaycast, ZeroScaleInDepthStillLeavesAFlatBoxToHit) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Flat", "position": [0, 0, 2], "components": [ { "type": "BoxCollider", "size": [1, 1, 0.5] } ] },
    { "name": "Gone", "position": [3, 0, 0], "components": [ { "type": "BoxCollider" } ] } ] })"));
  // With its depth scaled to 0 the box collapses onto the plane z 2, hence the distance 12. Its
  // half depth of 0.25 would otherwise bring the front face to 11.75.
  h.find("Flat")->set_local_scale({1, 1, 0});
  h.find("Gone")->set_local_scale({0, 1, 1});  // flat edge-on to the ray
  auto hit = physics::raycast(ray_at(0.3f, 0.3f));
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 12);
  EXPECT_EQ(hit_name(ray_at(3, 0)), "");
  // Without width and height no face is left towards the ray, even though the depth is back.
  h.find("Flat")->set_local_scale({0, 0, 1});
  EXPECT_EQ(hit_name(ray_at(0, 0)), "");
}

TEST(InputRaycast, InactiveObjectsAndDisabledCollidersAreNotHit) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Back", "position": [0, 0, 5], "components": [ { "type": "BoxCollider" } ] },
    { "name": "Off", "components": [ { "type": "BoxCollider", "enabled": false } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "BoxCollider" } ] },
    { "name": "Parent", "active": false, "children": [
      { "name": "Child", "components": [ { "type": "BoxCollider" } ] } ] } ] })"));
  // Back lies at z 5, behind the others at z 0, so any of them that counted would be met first.
  // Child is not switched off itself: it drops out through its parent.
  EXPECT_EQ(hit_name(ray_at(0, 0)), "Back");
  h.find_path("Hidden")->set_active(true);
  EXPECT_EQ(hit_name(ray_at(0, 0)), "Hidden");
}

TEST(InputRaycast, ObjectsKeptAcrossLoadsAreHitAndDestroyedOnesUntilTheFrameEnds) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Keeper", "position": [2, 0, 0], "components": [ { "type": "BoxCollider" } ] },
    { "name": "Doomed", "components": [ { "type": "BoxCollider" } ] } ] })"));
  stage::keep_across_loads(h.find("Keeper"));
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Doomed", "components": [ { "type": "BoxCollider" } ] } ] })"));
  EXPECT_EQ(hit_name(ray_at(2, 0)), "Keeper");
  // This is the Doomed of the second scene. destroy() takes it out only once step() has run a
  // frame, so the cast in between still meets it.
  stage::destroy(h.find("Doomed"));
  EXPECT_EQ(hit_name(ray_at(0, 0)), "Doomed");
  h.step();
  EXPECT_EQ(hit_name(ray_at(0, 0)), "");
}

TEST(InputRaycast, NewColliderTakesTheSpriteSizeAndKeepsItsDepth) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Wide", "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" },
                                      { "type": "BoxCollider" } ] },
    { "name": "Given", "components": [ { "type": "SpriteRenderer", "sprite": "test/wide" },
                                       { "type": "BoxCollider", "size": [0.5, 0.25] } ] },
    { "name": "Bare" } ] })"));
  struct Case {
    const char* name;
    Vec3 size;
  };
  auto* added = h.find("Bare")->add<BoxCollider>();
  added->size.z = 0.2f;  // what a button does to the collider it adds
  // Given now has two colliders. h.get below returns the first, with the size written in the
  // scene, while this second one is fitted to the 2 by 1 sprite.
  auto* on_sprite = h.find("Given")->add<BoxCollider>();
  const Case cases[] = {{"Wide", {2, 1, 0}}, {"Given", {0.5f, 0.25f, 0}}, {"Bare", {1, 1, 0.2f}}};
  for (const auto& c : cases) {
    Vec3 s = h.get<BoxCollider>(c.name)->size;
    EXPECT_EQ(s, c.size) << c.name;
  }
  EXPECT_EQ(static_cast<Vec3>(on_sprite->size), (Vec3{2, 1, 0}));
  // A copy carries the size it has, without fitting again.
  added->size = Vec3{3, 3, 0.2f};
  stage::Object* copy = stage::instantiate(*h.find("Bare"));
  EXPECT_EQ(static_cast<Vec3>(copy->get<BoxCollider>()->size), (Vec3{3, 3, 0.2f}));
}

// A collider fitted to a sprite lies over what the sprite draws, its pivot counted.
TEST(InputRaycast, AFittedColliderCoversTheSpriteWhereverItsPivotPutsIt) {
  stage::testing::Harness h;  // the game's sprites: "ui/loading_bar" is 6 x 0.4, pivot on the left
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Bar", "position": [-3, 1],
      "components": [ { "type": "SpriteRenderer", "sprite": "ui/loading_bar" },
                      { "type": "BoxCollider" } ] } ] })"));
  struct Case {
    float x, y;
    bool hit;
  };
  // The bar covers x -3 to 3 and y 0.8 to 1.2. The points at x -5.9 and -4 tell a pivot that
  // counts from one that is ignored: a box centred on the object's position would reach from -6 to
  // 0 and be hit there.
  const Case cases[] = {{-2.9f, 1, true}, {2.9f, 1, true},   {0, 1.15f, true},  {-3.1f, 1, false},
                        {3.1f, 1, false}, {0, 1.25f, false}, {-5.9f, 1, false}, {-4.0f, 1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(hit_name(ray_at(c.x, c.y)) == "Bar", c.hit) << c.x << ", " << c.y;
}

}  // namespace
