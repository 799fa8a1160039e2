#include "engine/backend/sdl/clip_file.h"

#include "engine/data/data_file.h"
#include "engine/data/quoted_text.h"

namespace stage::sdl {

Mix_Chunk* load_clip_file(const std::string& dir, const std::string& file, std::string& why) {
  std::string problem, bytes;
  if (!path_stays_inside(file, problem)) {
    why = problem;
    return nullptr;
  }
  const std::string looked_at = " (looked at " + dir + "/" + shortened(file) + ")";
  // Read here, not by the mixer, so that only a regular file of a bounded size is opened.
  if (read_regular_file(dir + "/" + file, kMediaFileLimit, bytes, problem) != ReadResult::Ok) {
    why = quote(file) + " " + problem + looked_at;
    return nullptr;
  }
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (chunk == nullptr)
    why = quote(file) + " is not a sound the game can play: " + Mix_GetError() + looked_at;
  return chunk;
}

}  // namespace stage::sdl
