/*
 * Keeps a frame's leading draw commands as a texture and puts it back in place of drawing them
 * again. An update compares the held commands with the new frame's, redraws the texture when more
 * have settled, and returns how many the caller may skip; a restore then copies it to the output.
 * The list of held commands decides validity: while it is empty the texture counts as holding
 * nothing, even if it still exists.
 */
#include "engine/backend/sdl/static_layer.h"

namespace stage::sdl {

StaticLayer::~StaticLayer() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void StaticLayer::clear() {
  key_.clear();
}

bool StaticLayer::fits(const std::vector<DrawCommand>& commands, const Viewport& viewport, int w,
                       int h) const {
  // The size comparison also keeps the loop below inside commands, which may be shorter than the
  // held list.
  if (texture_ == nullptr || key_.empty() || w != width_ || h != height_ ||
      !(viewport == viewport_) || commands.size() < key_.size())
    return false;
  for (size_t i = 0; i < key_.size(); ++i)
    if (commands[i] != key_[i]) return false;
  return true;
}

void StaticLayer::on_stage(const Viewport& viewport) {
  const SDL_Rect stage{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderSetViewport(renderer_, &stage);
  const SDL_Rect clip{0, 0, viewport.w, viewport.h};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void StaticLayer::clear_output(const Viewport& viewport) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  on_stage(viewport);
}

bool StaticLayer::make(const std::vector<DrawCommand>& commands, size_t count,
                       const Viewport& viewport, int w, int h, const DrawFn& draw) {
  // Emptied before anything can fail, so an early return leaves no commands claimed for a texture
  // that was not fully drawn.
  key_.clear();
  if (texture_ != nullptr && (w != width_ || h != height_)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (texture_ == nullptr) {
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    width_ = w;
    height_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  clear_output(viewport);
  for (size_t i = 0; i < count; ++i) draw(commands[i]);
  SDL_SetRenderTarget(renderer_, nullptr);
  key_.assign(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(count));
  viewport_ = viewport;
  ++made_;
  return true;
}

size_t StaticLayer::update(const std::vector<DrawCommand>& commands, size_t settled,
                           const Viewport& viewport, const DrawFn& draw) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  bool have = fits(commands, viewport, w, h);
  if (!have) key_.clear();
  // With 40 commands held and still matching, settled 55 remakes the picture while settled 30
  // keeps all 40. After a mismatch the held count is 0, so a settled count above 0 remakes it.
  // settled must not exceed commands.size(), since make indexes that far.
  if (settled > key_.size()) have = make(commands, settled, viewport, w, h, draw);
  if (!have) key_.clear();
  return key_.size();
}

void StaticLayer::restore(const Viewport& viewport, const SDL_Rect* part) {
  if (part == nullptr && key_.empty()) {
    clear_output(viewport);
    return;
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  if (part != nullptr) {
    // The viewport was just reset to the whole output, so the part needs the stage's offset added:
    // part x 20 on a stage at x 100 clips from 120.
    const SDL_Rect area{viewport.x + part->x, viewport.y + part->y, part->w, part->h};
    SDL_RenderSetClipRect(renderer_, &area);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (key_.empty()) {
    // Black, as a cleared output is: written, not blended.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // The draw blend mode is renderer state shared with other drawing, so it is saved here and put
    // back after the fill.
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  } else {
    // A plain copy (no blending) of a picture in the output's own format: the same bytes.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  on_stage(viewport);
}

}  // namespace stage::sdl
