#pragma once
// The orthographic camera. It looks along its object's forward axis (+z unrotated) from its
// object's position (the scenes put it at z -10). `size` is half the view height in world
// units; the width follows the screen's shape (`Input::screen_size`).
//
// Screen points are pixels, origin bottom left, y up. A depth is a distance in front of the
// camera plane along the view direction: depth 10 from a camera at z -10 is the plane z 0.
#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/input/ray.h"

namespace stage {

class World;

class Camera : public Component {
 public:
  static void describe(ClassInfo<Camera>& c);

  float size = 3.6f;

  // The enabled camera on the first active object tagged "MainCamera", or nullptr.
  static Camera* main();
  static Camera* main(World& world);

  Vec2 screen_size() const;
  float aspect() const;  // width / height
  Vec3 screen_to_world(Vec2 screen, float depth) const;
  // x, y in pixels; z is the depth in front of the camera plane.
  Vec3 screen_to_world(const Vec3& screen) const {
    return screen_to_world({screen.x, screen.y}, screen.z);
  }
  // x, y in pixels; z is the depth of the point in front of the camera plane.
  Vec3 world_to_screen(const Vec3& world) const;
  // From the camera plane through the screen point, along the view direction.
  Ray screen_ray(Vec2 screen) const;
  Vec3 forward() const;
};

// The pointer's world point through the main camera at a depth in front of it; with no main
// camera, the origin.
Vec3 pointer_world(float depth = 0);

}  // namespace stage
