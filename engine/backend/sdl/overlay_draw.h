#pragma once
// What the local ads stand-in shows, drawn over the game: banner strips at their positions
// and the full-screen (or, for consent, centred) card with its title, text, button and the
// seconds before it closes. Any other ads SDK draws nothing here.
#include <SDL2/SDL_render.h>

#include <string>

#include "engine/backend/sdl/letterbox.h"

namespace stage {
class World;
struct AdsScreen;
}  // namespace stage

namespace stage::sdl {

class SceneDraw;

class OverlayDraw {
 public:
  explicit OverlayDraw(SceneDraw& scene) : scene_(scene) {}

  // Draws in the stage viewport the scene drawing left set.
  void draw(World& world, const Viewport& stage);
  void draw(const AdsScreen& screen, const Viewport& stage);

 private:
  enum Slot { kTitle, kText, kButton, kCountdown, kBanner };
  void fill(const SDL_FRect& r, SDL_Color c);
  // Text centred on (cx, cy), `height` pixels tall, shrunk to fit max_width.
  void label(int slot, const std::string& text, float cx, float cy, float height, float max_width,
             SDL_Color c);

  SceneDraw& scene_;
};

}  // namespace stage::sdl
