/*
 * Checks the conversions that the main camera makes between screen pixels and world points, on
 * scenes loaded from JSON into a test harness. Each test loads its scene first, since
 * Camera::main() takes its camera from there by tag. Pixels count from the bottom left corner of
 * the screen, and depth is the distance in front of the camera, so a world z is the camera's z
 * plus the depth.
 */
#include <gtest/gtest.h>

#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "input_fixture.h"

namespace {

using stage::Camera;
using stage::Vec2;
using stage::Vec3;

// The tolerance is absolute. Near 1280 neighbouring floats lie about 0.00012 apart, so a pixel
// value there has to match exactly.
void expect_near(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(InputCamera, ScreenCornersSpanTheSixteenByNineView) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(yum_test::with_camera("")));
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  struct Case {
    Vec2 screen;
    float depth;
    Vec3 world;
  };
  // Size 3.6 is half the height of the view, and 1280 by 720 makes half its width 6.4. Pixel 960
  // is halfway from the centre to the right edge, so x is 3.2; depth 12.5 from z -10 gives z 2.5.
  const Case cases[] = {
      {{0, 0}, 10, {-6.4f, -3.6f, 0}},     // bottom left
      {{1280, 720}, 10, {6.4f, 3.6f, 0}},  // top right
      {{640, 360}, 0, {0, 0, -10}},        // centre, on the camera plane
      {{960, 180}, 12.5f, {3.2f, -1.8f, 2.5f}},
  };
  for (const auto& c : cases) {
    expect_near(cam->screen_to_world(c.screen, c.depth), c.world);
    Vec3 back = cam->world_to_screen(c.world);
    expect_near(back, {c.screen.x, c.screen.y, c.depth});
  }
}

TEST(InputCamera, FollowsItsObjectAndTheScreenShape) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Side Camera", "components": [ { "type": "Camera", "size": 2 } ] },
    { "name": "Cam", "tag": "MainCamera", "position": [1, -2, -10],
      "components": [ { "type": "Camera", "size": 2 } ] } ] })"));
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->object()->name(), "Cam");  // the tag decides, not scene order
  h.world().input().screen_size = {800, 800};
  // On a square screen both half extents are 2, so the top right corner is (1 + 2, -2 + 2).
  expect_near(cam->screen_to_world({800, 800}, 10), {3, 0, 0});
  stage::Ray r = cam->screen_ray({0, 400});
  expect_near(r.origin, {-1, -2, -10});
  expect_near(r.direction, {0, 0, 1});
  Vec3 p{0.25f, -1.5f, 4};
  expect_near(cam->screen_to_world(cam->world_to_screen(p)), p);
}

TEST(InputCamera, NoMainCameraWhenItsObjectIsInactive) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
    { "name": "Cam", "tag": "MainCamera", "active": false,
      "components": [ { "type": "Camera" } ] } ] })"));
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_FALSE(h.press(Vec3{0, 0, 0}));
  EXPECT_TRUE(yum_test::logged_part(h, "no main camera"));
}

TEST(InputCamera, PointerWorldFollowsThePointer) {
  stage::testing::Harness h(yum_test::test_assets());
  ASSERT_TRUE(h.load_scene_json(yum_test::with_camera("")));
  ASSERT_TRUE(h.press(Vec3{2, 1, 0}));
  expect_near(stage::pointer_world(10), {2, 1, 0});
  expect_near(stage::pointer_world(0), {2, 1, -10});
  ASSERT_TRUE(h.move(Vec3{-3, -0.5f, 0}));
  expect_near(h.pointer_world(), {-3, -0.5f, 0});
}

}  // namespace
