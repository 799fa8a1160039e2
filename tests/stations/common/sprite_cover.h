#pragma once
// Where a drawn sprite really shows, layer by layer, for layout checks that a sprite's
// rectangle is too coarse for (a bubble's round corners and tail, a face's eyes). A layer hides
// what lies below it where its fill, or its outline, is at least half opaque; an emoji, text or
// image layer hides its whole box.
#include <map>
#include <vector>

#include "engine/core/math.h"

namespace stage {
class SpriteRenderer;
struct Sprite;
}  // namespace stage

namespace layout_test {

// Reads each sprite's layers once, for the many points a check asks about; keep it no longer
// than the catalogue whose sprites it was asked about.
class SpriteCover {
 public:
  SpriteCover();
  ~SpriteCover();
  SpriteCover(const SpriteCover&) = delete;
  SpriteCover& operator=(const SpriteCover&) = delete;

  // Whether the renderer's sprite, drawn with the world transform `world`, hides world point p.
  bool covers(const stage::SpriteRenderer& r, const stage::Mat4& world, const stage::Vec3& p);

  // Points on a grid of nx x ny over the sprite's rectangle, kept where the sprite hides what
  // lies below (covers), in world coordinates.
  std::vector<stage::Vec3> picture_samples(const stage::SpriteRenderer& r, const stage::Mat4& world,
                                           int nx, int ny);

  // A face's eyes: the sprite's first pair of ellipse layers of one size, at one height,
  // mirrored about the sprite's middle. Each eye as points over its inner third, where its pupil
  // looks out (its middle, and a third of the way to its edge left, right, up and down), in
  // world coordinates; the eye on the left first. Empty when the sprite has no such pair.
  std::vector<std::vector<stage::Vec3>> eye_samples(const stage::SpriteRenderer& face,
                                                    const stage::Mat4& world);

  struct Layer;

 private:
  const std::vector<Layer>& layers_of(const stage::Sprite& s);
  std::map<const stage::Sprite*, std::vector<Layer>> layers_;
};

}  // namespace layout_test
