#pragma once
// The greyed look of a sprite (a control that takes no presses): every colour turned to its own
// grey and faded part of the way toward a light grey, so it reads as switched off at a glance.
// Alpha is kept, so the picture keeps its outline and its see-through parts.
#include <SDL2/SDL_pixels.h>

namespace stage::sdl {

// In place, over RGBA32 bytes with straight alpha.
void grey_out(Uint8* rgba, int width, int height, int pitch);

// A colour that tints a greyed picture: its grey alone, so a tint gives it no hue back.
SDL_Color greyed_tint(SDL_Color c);

}  // namespace stage::sdl
