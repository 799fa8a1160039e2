#include "engine/backend/sdl/scene_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace stage::sdl {
namespace {

// A stable pseudo-random number in [0, 1) for particle i of a burst: the bursts look the same
// on every run and never draw from the game's random generator.
float scatter(uint64_t burst, uint64_t i, uint64_t salt) {
  uint64_t z = burst * 0x9e3779b97f4a7c15ull + i * 0xbf58476d1ce4e5b9ull + salt;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

constexpr SDL_FPoint kFullUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// True when the corners (bottom left, bottom right, top right, top left on screen) form an
// unturned, unmirrored rectangle showing the whole texture.
bool upright_full(const SDL_FPoint c[4], const SDL_FPoint uv[4]) {
  constexpr float e = 1e-3f;
  for (int i = 0; i < 4; ++i)
    if (uv[i].x != kFullUv[i].x || uv[i].y != kFullUv[i].y) return false;
  return std::fabs(c[0].y - c[1].y) < e && std::fabs(c[2].y - c[3].y) < e &&
         std::fabs(c[0].x - c[3].x) < e && std::fabs(c[1].x - c[2].x) < e && c[1].x > c[0].x &&
         c[0].y > c[3].y;
}

}  // namespace

SDL_Color to_sdl(const Color& c, float alpha_scale) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha_scale)};
}

SceneDraw::SceneDraw(SDL_Renderer* renderer, const RasterFonts& fonts,
                     const std::string& assets_dir)
    : renderer_(renderer), textures_(renderer, fonts, assets_dir), texts_(renderer, fonts) {}

void SceneDraw::quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                     SDL_Color color) {
  if (texture != nullptr && upright_full(corners, uv)) {
    // The same pixels as the two triangles, through the renderer's much faster copy path.
    const SDL_FRect dst{corners[3].x, corners[3].y, corners[1].x - corners[3].x,
                        corners[1].y - corners[3].y};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, uv[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SceneDraw::draw(World& world, const Viewport& viewport) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect stage{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderSetViewport(renderer_, &stage);
  stage_clip_ = {0, 0, viewport.w, viewport.h};
  SDL_RenderSetClipRect(renderer_, &stage_clip_);

  StageView view = StageView::of(world, viewport.w, viewport.h);
  masks_.clear();
  for (const Bounds& b : active_masks(world)) {
    const SDL_FPoint a = view.project(b.min), c = view.project(b.max);
    masks_.push_back(
        {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)});
  }
  textures_.set_pixels_per_unit(view.pixels_per_unit());
  items_drawn_ = 0;
  for (const DrawItem& item : draw_list(world)) draw_item(item, view);

  const double now = world.clock().time;
  auto bursts = [&](Object* o) {
    if (!o->active_in_hierarchy()) return;
    for (ParticleSystem* p : o->get_all<ParticleSystem>())
      if (p->enabled() && p->sprite && p->is_playing()) draw_particles(*p, view, now);
  };
  world.scene().for_each(bursts);
  world.persistent().for_each(bursts);
  texts_.end_frame();
}

void SceneDraw::draw_item(const DrawItem& item, const StageView& view) {
  Vec3 local[4];
  SDL_Texture* texture = nullptr;
  SDL_Color color;
  MaskInteraction interaction = MaskInteraction::None;
  if (item.sprite) {
    interaction = item.sprite->mask;
    const SpriteTexture& t = textures_.get(*item.sprite->sprite);
    texture = t.texture;
    sprite_corners(*item.sprite->sprite, local);
    color = to_sdl(item.sprite->color);
  } else {
    const TextMesh& mesh = *item.text;
    if (mesh.size <= 0) return;
    const float wanted = mesh.size * view.pixels_per_unit();
    const int px =
        std::clamp(static_cast<int>(std::lround(wanted)), 1, RasterFonts::kLargestTextSize);
    const TextTexture& t = texts_.get(&mesh, 0, mesh.text, px);
    texture = t.texture;
    const float unit = mesh.size / static_cast<float>(px);  // world units per texture pixel
    const float w = static_cast<float>(t.width) * unit, h = static_cast<float>(t.height) * unit;
    float x0 = -w / 2;
    if (mesh.alignment == TextAlign::Left) x0 = 0;
    if (mesh.alignment == TextAlign::Right) x0 = -w;
    local[0] = {x0, -h / 2, 0};
    local[1] = {x0 + w, -h / 2, 0};
    local[2] = {x0 + w, h / 2, 0};
    local[3] = {x0, h / 2, 0};
    color = to_sdl(mesh.color);
  }
  if (texture == nullptr || color.a == 0) return;
  SDL_FPoint screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = view.project(item.transform.point(local[i]));
  if (interaction == MaskInteraction::None)
    quad(texture, screen, kFullUv, color);
  else
    masked_quad(texture, screen, color, interaction);
  ++items_drawn_;
}

void SceneDraw::masked_quad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color,
                            MaskInteraction interaction) {
  // The parts are cut from the whole stage, so the sprite's own edges are never clipped.
  const MaskRect whole{0, 0, static_cast<float>(stage_clip_.w), static_cast<float>(stage_clip_.h)};
  for (const MaskRect& part : visible_parts(whole, masks_, interaction)) {
    // Whole pixels, rounded alike on both sides of a mask's edge so that parts meet exactly.
    const int x0 = static_cast<int>(std::lround(part.x0)),
              x1 = static_cast<int>(std::lround(part.x1));
    const int y0 = static_cast<int>(std::lround(part.y0)),
              y1 = static_cast<int>(std::lround(part.y1));
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    quad(texture, corners, kFullUv, color);
  }
  SDL_RenderSetClipRect(renderer_, &stage_clip_);
}

void SceneDraw::draw_particles(const ParticleSystem& p, const StageView& view, double now) {
  const SpriteTexture& t = textures_.get(*p.sprite);
  if (t.texture == nullptr || p.lifetime <= 0) return;
  const float age = static_cast<float>((now - p.started_at()) / p.lifetime);
  const float k = std::clamp(age, 0.0f, 1.0f);
  const float travel = 1 - (1 - k) * (1 - k);  // fast out, slowing down
  const Vec3 origin = p.object()->position();
  const Vec3 scale = p.object()->lossy_scale();
  const float shrink = 1 - 0.6f * k;
  const float hw = p.sprite->size.x * 0.5f * std::fabs(scale.x) * shrink;
  const float hh = p.sprite->size.y * 0.5f * std::fabs(scale.y) * shrink;
  const SDL_Color color{255, 255, 255, static_cast<Uint8>(std::lround(255 * (1 - k * k)))};
  const uint64_t burst = static_cast<uint64_t>(p.play_count());
  for (int i = 0; i < p.count; ++i) {
    const float angle = 6.2831853f * scatter(burst, i, 1);
    const float reach = p.spread * (0.35f + 0.65f * scatter(burst, i, 2)) * travel;
    const Vec3 c = origin + Vec3{std::cos(angle), std::sin(angle), 0} * reach;
    const SDL_FPoint corners[4] = {
        view.project(c + Vec3{-hw, -hh, 0}), view.project(c + Vec3{hw, -hh, 0}),
        view.project(c + Vec3{hw, hh, 0}), view.project(c + Vec3{-hw, hh, 0})};
    quad(t.texture, corners, kFullUv, color);
  }
}

}  // namespace stage::sdl
