/*
 * Turns the world into a list of draw commands in stage pixels, then runs as few of them as it
 * can. draw() works out the masks first, fills commands_ from the draw list and the bursts, and
 * compares them by position with previous_ to find the leading ones that have stopped changing.
 * Those are offered to layer_; the rest are run on top, or only the damaged parts are mended where
 * the output still holds the last frame. run() goes through quad(), which outside callers use too,
 * and in_frame_ tells the two apart. prepare() fills the texture cache between frames, once draw()
 * has set the density.
 */
#include "engine/backend/sdl/scene_draw.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/backend/sdl/frame_repair.h"
#include "engine/backend/sdl/grey_look.h"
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
  // Burst, particle and salt are spread by large odd multipliers and then mixed by shifts and
  // multiplications, so neighbouring particles get unrelated numbers. Unsigned overflow simply
  // wraps.
  uint64_t z = burst * 0x9e3779b97f4a7c15ull + i * 0xbf58476d1ce4e5b9ull + salt;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The shift leaves 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
  // never rounds up to 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// In the same ring order as the corners: bottom left, bottom right, top right, top left. Texture v
// grows downwards, so the bottom corners have v = 1.
constexpr SDL_FPoint kFullUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// True when the corners (bottom left, bottom right, top right, top left on screen) form an
// unturned, unmirrored rectangle showing the whole texture.
bool upright_full(const SDL_FPoint c[4], const SDL_FPoint uv[4]) {
  constexpr float e = 1e-3f;
  for (int i = 0; i < 4; ++i)
    if (uv[i].x != kFullUv[i].x || uv[i].y != kFullUv[i].y) return false;
  // Sides may be off by a thousandth of a pixel from rounding in the projection. The strict
  // comparisons at the end turn away mirrored and empty quads, which a plain copy to a rectangle
  // could not show alike.
  return std::fabs(c[0].y - c[1].y) < e && std::fabs(c[2].y - c[3].y) < e &&
         std::fabs(c[0].x - c[3].x) < e && std::fabs(c[1].x - c[2].x) < e && c[1].x > c[0].x &&
         c[0].y > c[3].y;
}

}  // namespace

SDL_Color to_sdl(const Color& c, float alpha_scale) {
  // Clamped before scaling, so overbright colours stop at 255 instead of wrapping; 0.5 gives
  // 127.5, which rounds to 128.
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha_scale)};
}

SceneDraw::SceneDraw(SDL_Renderer* renderer, const RasterFonts& fonts,
                     const std::string& assets_dir, Uint32 output_format)
    : renderer_(renderer),
      textures_(renderer, fonts, assets_dir),
      texts_(renderer, fonts),
      layer_(renderer, output_format) {}

void SceneDraw::quad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                     SDL_Color color) {
  // Drawing from outside the frame's commands leaves pixels that previous_ knows nothing of, so
  // its reach is marked and the next draw() can mend it.
  if (!in_frame_ && output_kept_) {
    DrawCommand c;
    for (int i = 0; i < 4; ++i) c.corners[i] = corners[i];
    mark(reach_of(c, stage_clip_));
  }
  if (texture != nullptr && upright_full(corners, uv)) {
    // The same pixels as the two triangles, through the renderer's much faster copy path.
    const SDL_FRect dst{corners[3].x, corners[3].y, corners[1].x - corners[3].x,
                        corners[1].y - corners[3].y};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    // The texture is cached and shared by other draws, so the tint is taken off again after the
    // copy.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], color, uv[i]};
  // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
  // come in ring order.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SceneDraw::run(const DrawCommand& c) {
  in_frame_ = true;
  if (c.mask == MaskInteraction::None) {
    quad(c.texture, c.corners, kFullUv, c.color);
  } else {
    // The whole quad is drawn again under each clip rectangle, so its corners and texture mapping
    // stay the same and only the visible pixels differ.
    for (const SDL_Rect& clip : c.clips) {
      SDL_RenderSetClipRect(renderer_, &clip);
      quad(c.texture, c.corners, kFullUv, c.color);
    }
    // Back to the full stage, or the next command would be cut by this sprite's last clip.
    SDL_RenderSetClipRect(renderer_, &stage_clip_);
  }
  in_frame_ = false;
}

void SceneDraw::fill(const SDL_FRect& r, SDL_Color color) {
  // The mark is wider than the fill to cover edge rounding: x = 10.4 and w = 5.2 reach 15.6, and
  // the mark runs from 9 to 18.
  mark({static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
        static_cast<int>(std::ceil(r.w)) + 3, static_cast<int>(std::ceil(r.h)) + 3});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &r);
}

void SceneDraw::mark(const SDL_Rect& r) {
  if (output_kept_) marked_.push_back(r);
}

void SceneDraw::draw(World& world, const Viewport& viewport) {
  StageView view = StageView::of(world, viewport.w, viewport.h);
  const float ppu_before = textures_.pixels_per_unit();
  stage_clip_ = {0, 0, viewport.w, viewport.h};
  // The masks first: they decide the commands of the sprites they act on.
  masks_.clear();
  for (const Bounds& b : active_masks(world)) {
    // Screen y grows downwards, so a mask's lowest world corner may project to the larger y; the
    // corners are sorted again here.
    const SDL_FPoint a = view.project(b.min), c = view.project(b.max);
    masks_.push_back(
        {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)});
  }
  textures_.set_pixels_per_unit(view.pixels_per_unit());
  // The kept picture was painted from textures of the old density, so it cannot serve as the base
  // once the density changes.
  if (textures_.pixels_per_unit() != ppu_before) layer_.clear();

  commands_.clear();
  for (const DrawItem& item : draw_list(world)) {
    DrawCommand c;
    if (command_for(item, view, c)) commands_.push_back(c);
  }
  // The particle bursts over everything, as commands too, so a frame knows all it draws.
  const double now = world.clock().time;
  // Only live bursts add commands. They come after all the draw list's items, so moving particles
  // never cut short the leading run of still ones.
  auto bursts = [&](Object* o) {
    if (!o->active_in_hierarchy()) return;
    for (ParticleSystem* p : o->get_all<ParticleSystem>())
      if (p->enabled() && p->sprite && p->is_playing()) particle_commands(*p, view, now);
  };
  world.scene().for_each(bursts);
  world.persistent().for_each(bursts);

  // A command counts as settled once it has stayed the same for a few frames: what moves
  // every other frame is not worth keeping.
  constexpr int kSettledFrames = 3;
  ages_.resize(commands_.size());
  size_t settled = 0;
  bool leading = true;
  for (size_t i = 0; i < commands_.size(); ++i) {
    // Compared by index, so an item inserted at the front shifts the rest and usually starts their
    // ages again. A new command has age 0 and reaches 3 on its fourth identical frame.
    const bool same = i < previous_.size() && commands_[i] == previous_[i];
    ages_[i] = same ? ages_[i] + 1 : 0;
    // Only an unbroken run from the front counts, because the picture lies under everything drawn
    // later. Ages 5, 4, 0, 9 give settled = 2: the fourth item must still be drawn over the third.
    if (leading && ages_[i] >= kSettledFrames)
      settled = i + 1;
    else
      leading = false;
  }
  if (!keep_still_) settled = 0;

  const auto draw_fn = [this](const DrawCommand& c) { run(c); };
  const int pictures = layer_.made();
  const size_t held_before = layer_.held();
  // settled is only what could be kept; the layer answers with how many leading commands its
  // picture stands for, and drawing resumes at that index.
  const size_t kept = layer_.update(commands_, settled, viewport, draw_fn);
  // The output still shows the last frame over the same picture: mend only what changed.
  const bool mend = output_kept_ && keep_still_ && output_valid_ && viewport == output_viewport_ &&
                    layer_.made() == pictures && kept == held_before;
  // The plan needs the last frame's commands and the marks, so previous_ and marked_ are replaced
  // only further down.
  RepairPlan plan;
  if (mend) plan = plan_repair(previous_, commands_, kept, marked_, stage_clip_);
  if (mend && !plan.whole) {
    // The kept picture is put back first, which wipes the stale pixels of each part; the commands
    // that touch them are then drawn on top.
    for (const SDL_Rect& part : plan.parts) layer_.restore(viewport, &part);
    for (size_t i : plan.redraw) run(commands_[i]);
    items_redrawn_ = static_cast<int>(plan.redraw.size());
  } else {
    layer_.restore(viewport, nullptr);
    for (size_t i = kept; i < commands_.size(); ++i) run(commands_[i]);
    items_redrawn_ = static_cast<int>(commands_.size() - kept);
  }
  // The marks up to now are dealt with by either branch. What overlays draw after this call is
  // marked afresh for the next frame.
  marked_.clear();
  output_valid_ = output_kept_ && keep_still_;
  output_viewport_ = viewport;
  previous_ = commands_;
  items_kept_ = static_cast<int>(kept);
  items_drawn_ = static_cast<int>(commands_.size());
  texts_.end_frame();
}

namespace {

// False when the quad cannot touch a pixel of a w x h stage (with a pixel to spare).
bool on_stage(const SDL_FPoint c[4], float w, float h) {
  // Tests the box around the corners, so a turned quad just outside a stage corner may pass; that
  // costs a draw but loses no pixels.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  // Written so that NaN corners count as off the stage.
  return x1 >= -1 && x0 <= w + 1 && y1 >= -1 && y0 <= h + 1;
}

}  // namespace

bool SceneDraw::command_for(const DrawItem& item, const StageView& view, DrawCommand& out) {
  Vec3 local[4];
  if (item.sprite) {
    const bool greyed = item.sprite->greyed;
    out.color = to_sdl(item.sprite->color);
    // Tested after rounding to a byte, so an alpha of 0.001 counts as invisible too.
    if (out.color.a == 0) return false;
    if (greyed) out.color = greyed_tint(out.color);
    out.mask = item.sprite->mask;
    if (out.mask != MaskInteraction::None) {
      mask_clips(out.mask, out.clips);
      if (out.clips.empty()) return false;  // wholly hidden
    }
    sprite_corners(*item.sprite->sprite, local);
    for (int i = 0; i < 4; ++i) out.corners[i] = view.project(item.transform.point(local[i]));
    // Asked before textures_.get(), which may have to rasterise the sprite.
    if (!on_stage(out.corners, view.width, view.height)) return false;
    const SpriteTexture& t = textures_.get(*item.sprite->sprite, greyed);
    out.texture = t.texture;
    out.texture_id = t.id;
  } else {
    const TextMesh& mesh = *item.text;
    if (mesh.size <= 0) return false;
    out.color = to_sdl(mesh.color);
    if (out.color.a == 0) return false;
    const float wanted = mesh.size * view.pixels_per_unit();
    // Text is rasterised at a whole pixel size within the cache's limits. With size 0.5 and 80.8
    // pixels per unit, 40.4 becomes 40 and unit is 0.5 / 40 = 0.0125, so rounding or clamping
    // changes the sharpness and not the intended world size.
    const int px =
        std::clamp(static_cast<int>(std::lround(wanted)), 1, RasterFonts::kLargestTextSize);
    const TextTexture& t = texts_.get(&mesh, 0, mesh.text, px);
    out.texture = t.texture;
    out.texture_id = t.id;
    const float unit = mesh.size / static_cast<float>(px);  // world units per texture pixel
    const float w = static_cast<float>(t.width) * unit, h = static_cast<float>(t.height) * unit;
    // Alignment moves the text sideways about the object's origin; vertically it stays centred.
    float x0 = -w / 2;
    if (mesh.alignment == TextAlign::Left) x0 = 0;
    if (mesh.alignment == TextAlign::Right) x0 = -w;
    local[0] = {x0, -h / 2, 0};
    local[1] = {x0 + w, -h / 2, 0};
    local[2] = {x0 + w, h / 2, 0};
    local[3] = {x0, h / 2, 0};
    for (int i = 0; i < 4; ++i) out.corners[i] = view.project(item.transform.point(local[i]));
  }
  return out.texture != nullptr;
}

int SceneDraw::prepare(World& world, double budget_ms) {
  const auto start = std::chrono::steady_clock::now();
  int made = 0;
  bool out_of_time = false;
  auto visit = [&](Object* o) {
    // for_each() is not broken off when time runs out; the remaining visits just return at once.
    if (out_of_time) return;
    auto make = [&](const Sprite* sprite, bool greyed) {
      if (out_of_time || sprite == nullptr || textures_.has(*sprite, greyed)) return;
      textures_.get(*sprite, greyed);
      ++made;
      const double spent =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      // The clock is read after a sprite is made, so a call with something left to make does at
      // least one, even on a zero budget, and may overrun by that sprite.
      if (spent >= budget_ms) out_of_time = true;
    };
    for (const auto& c : o->components()) {
      if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) make(s->sprite, s->greyed);
      if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) make(p->sprite, false);
    }
  };
  if (textures_.pixels_per_unit() <= 0) return 0;  // no frame yet: the density is not known
  world.scene().for_each(visit);
  world.persistent().for_each(visit);
  return made;
}

void SceneDraw::mask_clips(MaskInteraction interaction, std::vector<SDL_Rect>& out) const {
  out.clear();
  // The parts are cut from the whole stage, so the sprite's own edges are never clipped.
  const MaskRect whole{0, 0, static_cast<float>(stage_clip_.w), static_cast<float>(stage_clip_.h)};
  for (const MaskRect& part : visible_parts(whole, masks_, interaction)) {
    // Whole pixels, rounded alike on both sides of a mask's edge so that parts meet exactly.
    const int x0 = static_cast<int>(std::lround(part.x0)),
              x1 = static_cast<int>(std::lround(part.x1));
    const int y0 = static_cast<int>(std::lround(part.y0)),
              y1 = static_cast<int>(std::lround(part.y1));
    // A sliver can vanish in rounding: from 10.6 to 11.3 both edges become 11. An empty list tells
    // command_for() that the sprite is hidden.
    if (x1 <= x0 || y1 <= y0) continue;
    out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
}

// Computes the burst from its age alone, with no state per particle, so a skipped frame does not
// alter its course.
void SceneDraw::particle_commands(const ParticleSystem& p, const StageView& view, double now) {
  const SpriteTexture& t = textures_.get(*p.sprite);
  if (t.texture == nullptr || p.lifetime <= 0) return;
  const float age = static_cast<float>((now - p.started_at()) / p.lifetime);
  const float k = std::clamp(age, 0.0f, 1.0f);
  // Halfway through its life (k = 0.5) a particle has already gone 0.75 of its way.
  const float travel = 1 - (1 - k) * (1 - k);  // fast out, slowing down
  const Vec3 origin = p.object()->position();
  const Vec3 scale = p.object()->lossy_scale();
  const float shrink = 1 - 0.6f * k;
  const float hw = p.sprite->size.x * 0.5f * std::fabs(scale.x) * shrink;
  const float hh = p.sprite->size.y * 0.5f * std::fabs(scale.y) * shrink;
  // Fades slowly at first: alpha is 191 at k = 0.5 and 0 at the end.
  const SDL_Color color{255, 255, 255, static_cast<Uint8>(std::lround(255 * (1 - k * k)))};
  // The play count seeds the scatter, so a replay of the same system spreads differently.
  const uint64_t burst = static_cast<uint64_t>(p.play_count());
  for (int i = 0; i < p.count; ++i) {
    const float angle = 6.2831853f * scatter(burst, i, 1);
    // Each particle ends between 0.35 and 1 times the spread from the origin; a salt other than
    // the angle's keeps the two unrelated.
    const float reach = p.spread * (0.35f + 0.65f * scatter(burst, i, 2)) * travel;
    const Vec3 c = origin + Vec3{std::cos(angle), std::sin(angle), 0} * reach;
    DrawCommand d;
    d.texture = t.texture;
    d.texture_id = t.id;
    d.color = color;
    d.corners[0] = view.project(c + Vec3{-hw, -hh, 0});
    d.corners[1] = view.project(c + Vec3{hw, -hh, 0});
    d.corners[2] = view.project(c + Vec3{hw, hh, 0});
    d.corners[3] = view.project(c + Vec3{-hw, hh, 0});
    commands_.push_back(d);
  }
}

}  // namespace stage::sdl
