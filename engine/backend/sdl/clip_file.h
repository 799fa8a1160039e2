#pragma once
// A sound clip's file, read from the assets folder and decoded by SDL_mixer: what a window
// plays, and what --check-scenes tries, so that both refuse the same files.
#include <SDL2/SDL_mixer.h>

#include <string>

namespace stage::sdl {

// `file` is the clip's "file", relative to `dir`. The mixer must be open. nullptr, and why
// (naming the file, quoted short), when the file cannot be read or is not a sound the mixer
// decodes; the caller frees the chunk.
Mix_Chunk* load_clip_file(const std::string& dir, const std::string& file, std::string& why);

}  // namespace stage::sdl
