/*
 * Works out whether a drawn sprite hides a world point, using the JSON layers that describe its
 * picture. `covers` takes the point back through the world transform into the sprite's frame,
 * drops it if it is outside the rectangle and then asks the layers in turn. The two sampling
 * methods go the other way, from places in the sprite to world points. Parsed layers are cached by
 * the sprite's address, so a sprite must stay alive and unchanged for as long as the SpriteCover
 * that has seen it.
 */
#include "tests/stations/common/sprite_cover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "engine/render/sprite_renderer.h"

namespace layout_test {

using nlohmann::json;
using stage::Vec2;
using stage::Vec3;

namespace {

constexpr float kHides = 0.5f;  // the opacity from which a layer hides what lies below

// The alpha of a "#rgb", "#rrggbb" or "#rrggbbaa" colour; `absent` when there is none.
float alpha_of(const json& layer, const char* key, float absent) {
  auto it = layer.find(key);
  if (it == layer.end() || !it->is_string()) return absent;
  const std::string c = it->get<std::string>();
  if (c.size() != 9 || c[0] != '#') return 1;
  // Only the nine-character form carries an alpha: "#ffffff80" gives 128 / 255, about 0.502, which
  // just reaches kHides, while "#ffffff7f" stays just under it.
  return static_cast<float>(std::strtol(c.substr(7, 2).c_str(), nullptr, 16)) / 255.0f;
}

Vec2 pair_of(const json& layer, const char* key, Vec2 absent) {
  auto it = layer.find(key);
  if (it == layer.end()) return absent;
  // A single number stands for both axes; a value of any other form falls back to `absent`.
  if (it->is_number()) return {it->get<float>(), it->get<float>()};
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  return absent;
}

enum class Kind { Box, Rect, RoundedRect, Circle, Ellipse };

// Whether p (in the shape's own frame) lies inside the shape, w x h, shrunk by `inset` on every
// side.
bool inside_shape(Kind kind, float w, float h, float radius, float inset, Vec2 p) {
  const float hw = w / 2 - inset, hh = h / 2 - inset;
  // An inset that uses up the whole shape leaves no inside, so an outline that thick covers all of
  // it.
  if (hw <= 0 || hh <= 0) return false;
  if (kind == Kind::Ellipse) return (p.x * p.x) / (hw * hw) + (p.y * p.y) / (hh * hh) <= 1;
  if (kind == Kind::Circle) {
    const float r = std::min(hw, hh);
    return p.x * p.x + p.y * p.y <= r * r;
  }
  if (std::fabs(p.x) > hw || std::fabs(p.y) > hh) return false;
  if (kind != Kind::RoundedRect) return true;
  // The corner radius shrinks with the inset, and only points beyond both corner centres are
  // tested against the arc. For a 2 x 1 shape with radius 0.25, (0.95, 0.45) gives ex and ey of
  // 0.2: 0.08 is more than 0.0625, so it is outside.
  const float r = std::clamp(radius - inset, 0.0f, std::min(hw, hh));
  const float ex = std::fabs(p.x) - (hw - r), ey = std::fabs(p.y) - (hh - r);
  return ex <= 0 || ey <= 0 || ex * ex + ey * ey <= r * r;
}

// The sprite's middle, from its pivot (the object's position), in the sprite's own units.
Vec2 middle_from_pivot(const stage::Sprite& s) {
  // Zero for a centred pivot; with pivot y 0 and height 2 the middle lies 1 above the object's
  // position.
  return {(0.5f - s.pivot.x) * s.size.x, (0.5f - s.pivot.y) * s.size.y};
}

// World point -> the sprite's frame with its middle at the origin (the world transform's plane
// part inverted).
bool to_sprite(const stage::Sprite& s, const stage::Mat4& world, const Vec3& p, Vec2& out) {
  // The matrix is stored by columns: (a, b) is the sprite's x axis in the world, (c, d) its y
  // axis, and 12 and 13 hold the translation.
  const float a = world.m[0], b = world.m[1], c = world.m[4], d = world.m[5];
  const float det = a * d - b * c;
  // A transform flattened to a line or a point cannot be inverted, and such a sprite covers
  // nothing.
  if (std::fabs(det) < 1e-9f) return false;
  const float x = p.x - world.m[12], y = p.y - world.m[13];
  const Vec2 mid = middle_from_pivot(s);
  out = {(d * x - c * y) / det - mid.x, (-b * x + a * y) / det - mid.y};
  return true;
}

Vec3 to_world(const stage::Sprite& s, const stage::Mat4& world, Vec2 at_sprite) {
  const Vec2 mid = middle_from_pivot(s);
  return world.point({at_sprite.x + mid.x, at_sprite.y + mid.y, 0});
}

}  // namespace

// One layer as it draws: its box in the sprite (middle at the origin), its shape and how
// opaque its fill and outline are.
struct SpriteCover::Layer {
  Kind kind = Kind::Box;
  Vec2 size, offset, scale{1, 1};
  float turn = 0;  // radians, counter-clockwise
  float radius = 0, outline_width = 0;
  float fill = 1, outline = 0, tint = 1;  // alphas

  // A layer without a size fills the sprite, and one without an outline colour gets outline alpha
  // 0, so it cannot hide through its outline.
  Layer(const json& layer, Vec2 sprite_size)
      : size(pair_of(layer, "size", sprite_size)),
        offset(pair_of(layer, "offset", {0, 0})),
        scale(pair_of(layer, "scale", {1, 1})),
        turn(layer.value("rotation", 0.0f) * std::numbers::pi_v<float> / 180),
        radius(layer.value("radius", 0.0f)),
        outline_width(layer.value("outline_width", 0.0f)),
        fill(alpha_of(layer, "fill", 1)),
        outline(alpha_of(layer, "outline", 0)),
        tint(alpha_of(layer, "tint", 1)) {
    // Any other shape, or none, stays a Box, which counts as solid across its whole rectangle.
    const std::string shape = layer.value("shape", "");
    if (shape == "rect") kind = Kind::Rect;
    if (shape == "rounded_rect") kind = Kind::RoundedRect;
    if (shape == "circle") kind = Kind::Circle;
    if (shape == "ellipse") kind = Kind::Ellipse;
  }

  // Its own frame (middle at the origin, before its scale and turn) to the sprite's, and back.
  Vec2 to_sprite(Vec2 p) const {
    // Scale comes first, then the turn, then the offset; from_sprite undoes them in the reverse
    // order, and the two must stay matched.
    const Vec2 s{p.x * scale.x, p.y * scale.y};
    return {offset.x + s.x * std::cos(turn) - s.y * std::sin(turn),
            offset.y + s.x * std::sin(turn) + s.y * std::cos(turn)};
  }
  Vec2 from_sprite(Vec2 p) const {
    const Vec2 d{p.x - offset.x, p.y - offset.y};
    const Vec2 r{d.x * std::cos(turn) + d.y * std::sin(turn),
                 -d.x * std::sin(turn) + d.y * std::cos(turn)};
    return {r.x / scale.x, r.y / scale.y};
  }

  // Alphas multiply: a full fill with tint 0.8 on a renderer at 0.6 gives 0.48, under kHides. Each
  // layer is judged alone, so two layers at 0.4 do not add up to a hidden point.
  bool hides(float alpha, Vec2 at_sprite) const {
    const Vec2 p = from_sprite(at_sprite);
    const float opacity = tint * alpha;
    if (kind == Kind::Box)  // an emoji, a text or a picture
      return opacity >= kHides && std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
    if (!inside_shape(kind, size.x, size.y, radius, 0, p)) return false;
    if (fill * opacity >= kHides) return true;
    // The outline is the band between the shape's edge and the same shape shrunk by outline_width,
    // so a see-through fill can still have a hiding rim.
    return outline * opacity >= kHides && outline_width > 0 &&
           !inside_shape(kind, size.x, size.y, radius, outline_width, p);
  }
};

// Defined here, where Layer is a complete type, since layers_ holds Layers by value.
SpriteCover::SpriteCover() = default;
SpriteCover::~SpriteCover() = default;

const std::vector<SpriteCover::Layer>& SpriteCover::layers_of(const stage::Sprite& s) {
  // try_emplace parses a sprite on its first request only. One without a layer array keeps an
  // empty entry and covers nothing.
  auto [it, added] = layers_.try_emplace(&s);
  if (added && s.layers.is_array())
    for (const json& layer : s.layers)
      if (layer.is_object()) it->second.emplace_back(layer, s.size);
  return it->second;
}

bool SpriteCover::covers(const stage::SpriteRenderer& r, const stage::Mat4& world, const Vec3& p) {
  if (!r.sprite) return false;
  Vec2 at;
  if (!to_sprite(*r.sprite, world, p, at)) return false;
  if (std::fabs(at.x) > r.sprite->size.x / 2 || std::fabs(at.y) > r.sprite->size.y / 2)
    return false;  // every layer stays inside the sprite's rectangle
  for (const Layer& layer : layers_of(*r.sprite))
    if (layer.hides(r.color.a, at)) return true;
  return false;
}

// Takes the centres of an nx by ny grid, so the picture's very edge is not sampled: with nx 4 they
// lie at -0.375, -0.125, 0.125 and 0.375 of the width. Points no layer hides are dropped, so a
// sparse picture gives fewer, or none.
std::vector<Vec3> SpriteCover::picture_samples(const stage::SpriteRenderer& r,
                                               const stage::Mat4& world, int nx, int ny) {
  std::vector<Vec3> out;
  if (!r.sprite) return out;
  const Vec2 size = r.sprite->size;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const Vec2 at{size.x * ((i + 0.5f) / nx - 0.5f), size.y * ((j + 0.5f) / ny - 0.5f)};
      const Vec3 p = to_world(*r.sprite, world, at);
      if (covers(r, world, p)) out.push_back(p);
    }
  return out;
}

// Recognises the eyes by shape alone: the first two ellipses of equal size and height, mirrored
// about the sprite's middle. Without such a pair the answer is empty; otherwise it holds two lists
// of five points.
std::vector<std::vector<Vec3>> SpriteCover::eye_samples(const stage::SpriteRenderer& face,
                                                        const stage::Mat4& world) {
  std::vector<std::vector<Vec3>> eyes;
  if (!face.sprite) return eyes;
  const std::vector<Layer>& layers = layers_of(*face.sprite);
  auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  for (size_t i = 0; i < layers.size() && eyes.empty(); ++i) {
    const Layer& a = layers[i];
    if (a.kind != Kind::Ellipse) continue;
    for (size_t j = i + 1; j < layers.size() && eyes.empty(); ++j) {
      const Layer& b = layers[j];
      // The last test rejects ellipses on the centre line, which would otherwise count as mirror
      // images of each other.
      if (b.kind != Kind::Ellipse || !near(a.size.x, b.size.x) || !near(a.size.y, b.size.y) ||
          !near(a.offset.y, b.offset.y) || !near(a.offset.x, -b.offset.x) || near(a.offset.x, 0))
        continue;
      // Left comes first by the sprite's own x, so a face mirrored by its transform has the two
      // swapped in the world.
      for (const Layer* eye : a.offset.x < b.offset.x ? std::vector{&a, &b} : std::vector{&b, &a}) {
        // A sixth of the size is a third of the way from the middle to the edge: an eye 0.3 wide
        // is sampled 0.05 either side of its middle.
        const float hx = eye->size.x / 6, hy = eye->size.y / 6;
        std::vector<Vec3> points;
        for (Vec2 at : {Vec2{0, 0}, Vec2{-hx, 0}, Vec2{hx, 0}, Vec2{0, -hy}, Vec2{0, hy}})
          points.push_back(to_world(*face.sprite, world, eye->to_sprite(at)));
        eyes.push_back(std::move(points));
      }
    }
  }
  return eyes;
}

}  // namespace layout_test
