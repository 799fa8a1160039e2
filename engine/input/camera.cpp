/*
 * Maps between screen pixels and world points by scaling offsets from the screen's centre to the
 * view's half extents, then turning and shifting them with the camera's object. Screen size and
 * pointer come from the current world's input.
 */
#include "engine/input/camera.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace stage {

void Camera::describe(ClassInfo<Camera>& c) {
  c.field("size", &Camera::size);
}

STAGE_REGISTER(Camera)

Camera* Camera::main() {
  return main(World::current());
}

// Scene objects are searched before persistent ones, so a scene's own camera wins.
Camera* Camera::main(World& w) {
  Camera* found = nullptr;
  auto look = [&found](Object* o) {
    if (found || o->tag() != "MainCamera" || !o->active_in_hierarchy()) return;
    for (Camera* c : o->get_all<Camera>())
      if (c->enabled() && !found) found = c;
  };
  w.scene().for_each(look);
  if (!found) w.persistent().for_each(look);
  return found;
}

Vec2 Camera::screen_size() const {
  Vec2 s = World::current().input().screen_size;
  // Keeps the divisions by width and height defined while no real size is known.
  if (s.x <= 0 || s.y <= 0) return {1280, 720};
  return s;
}

float Camera::aspect() const {
  Vec2 s = screen_size();
  return s.x / s.y;
}

Vec3 Camera::forward() const {
  return object()->rotation().rotate({0, 0, 1});
}

Vec3 Camera::screen_to_world(Vec2 screen, float depth) const {
  Vec2 s = screen_size();
  float half_h = size;
  float half_w = size * s.x / s.y;
  // With size 3.6 on 1280 x 720, half_w is 6.4; pixel x 960 becomes 0.5 of it, 3.2 units right of
  // centre.
  float vx = (screen.x / s.x * 2 - 1) * half_w;
  float vy = (screen.y / s.y * 2 - 1) * half_h;
  Quat q = object()->rotation();
  return object()->position() + q.rotate({vx, vy, depth});
}

Vec3 Camera::world_to_screen(const Vec3& world) const {
  Vec2 s = screen_size();
  float half_h = size;
  float half_w = size * s.x / s.y;
  Vec3 v = object()->rotation().inverse().rotate(world - object()->position());
  // A zero size makes both half extents zero; the screen's centre stands in for the division.
  if (half_h == 0) return {s.x / 2, s.y / 2, v.z};
  return {(v.x / half_w + 1) / 2 * s.x, (v.y / half_h + 1) / 2 * s.y, v.z};
}

Ray Camera::screen_ray(Vec2 screen) const {
  return {screen_to_world(screen, 0), forward()};
}

Vec3 pointer_world(float depth) {
  Camera* cam = Camera::main();
  if (!cam) return {};
  return cam->screen_to_world(World::current().input().pointer_position, depth);
}

}  // namespace stage
