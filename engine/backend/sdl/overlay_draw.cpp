/*
 * Paints an AdsScreen over the scene, in stage pixels with y growing downwards. The world overload
 * finds the screen and hands it to the other one, which sizes boxes and text as fractions of the
 * stage so the layout scales with the window. Everything goes out through the scene's own fill and
 * quad calls, so call order decides what covers what.
 */
#include "engine/backend/sdl/overlay_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/scene_draw.h"
#include "engine/core/world.h"
#include "engine/services/local_ads_sdk.h"
#include "engine/services/services.h"

namespace stage::sdl {
namespace {

constexpr SDL_Color kScrim{20, 12, 36, 215};
constexpr SDL_Color kCard{255, 250, 240, 255};
constexpr SDL_Color kInk{60, 40, 30, 255};
constexpr SDL_Color kButtonFill{240, 120, 40, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kStrip{40, 40, 48, 235};

}  // namespace

void OverlayDraw::draw(World& world, const Viewport& stage) {
  // The cast gives null for any other ads service and for none at all; both draw nothing.
  auto* local = dynamic_cast<LocalAdsSdk*>(world.services().ads.get());
  if (local != nullptr) draw(local->screen(), stage);
}

void OverlayDraw::fill(const SDL_FRect& r, SDL_Color c) {
  scene_.fill(r, c);
}

// Text too wide is scaled as a whole, keeping its proportions: a 400 x 40 texture with max_width
// 200 is drawn 200 x 20. Narrower text is not stretched.
void OverlayDraw::label(int slot, const std::string& text, float cx, float cy, float height,
                        float max_width, SDL_Color c) {
  const int px = std::clamp(static_cast<int>(std::lround(height)), 1, 1024);
  const TextTexture& t = scene_.texts().get(this, slot, text, px);
  if (t.texture == nullptr || t.height == 0) return;
  float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  if (w > max_width) {
    h *= max_width / w;
    w = max_width;
  }
  const SDL_FPoint corners[4] = {{cx - w / 2, cy + h / 2},
                                 {cx + w / 2, cy + h / 2},
                                 {cx + w / 2, cy - h / 2},
                                 {cx - w / 2, cy - h / 2}};
  // Entry i belongs to corner i, starting at the bottom left, so the two arrays must keep the same
  // order.
  static constexpr SDL_FPoint kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  scene_.quad(t.texture, corners, kUv, c);
}

void OverlayDraw::draw(const AdsScreen& screen, const Viewport& stage) {
  const float W = static_cast<float>(stage.w), H = static_cast<float>(stage.h);
  for (const auto& b : screen.banners) {
    const ScreenRect r = banner_rect(b.position, W, H);
    fill({r.x, r.y, r.w, r.h}, kStrip);
    label(kBanner, b.text, r.x + r.w / 2, r.y + r.h / 2, r.h * 0.55f, r.w * 0.9f, kWhite);
  }
  if (!screen.card) return;
  const AdsScreen::Card& card = *screen.card;
  // Drawn after the banners, so an open card dims them too.
  fill({0, 0, W, H}, kScrim);
  const bool small = card.kind == AdsScreen::CardKind::Consent;
  // On a 1280 x 720 stage a consent card is 704 x 360 at (288, 180), other kinds 1024 x 576 at
  // (128, 72).
  const float cw = W * (small ? 0.55f : 0.8f), ch = H * (small ? 0.5f : 0.8f);
  const float x = (W - cw) / 2, y = (H - ch) / 2;
  fill({x, y, cw, ch}, kCard);
  label(kTitle, card.title, W / 2, y + ch * 0.2f, ch * 0.14f, cw * 0.9f, kInk);
  label(kText, card.text, W / 2, y + ch * 0.45f, ch * 0.07f, cw * 0.9f, kInk);
  const float bw = cw * 0.3f, bh = ch * 0.16f;
  fill({(W - bw) / 2, y + ch * 0.65f, bw, bh}, kButtonFill);
  label(kButton, card.button, W / 2, y + ch * 0.65f + bh / 2, bh * 0.6f, bw * 0.9f, kWhite);
  // Negative means no countdown. Rounding up shows 3 for 2.1 seconds left.
  if (card.seconds_left >= 0) {
    const int s = static_cast<int>(std::ceil(card.seconds_left));
    label(kCountdown, "closes in " + std::to_string(s) + " s", x + cw - cw * 0.12f, y + ch * 0.08f,
          ch * 0.05f, cw * 0.2f, kInk);
  }
}

}  // namespace stage::sdl
