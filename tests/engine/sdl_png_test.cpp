// Screenshots as PNG files: the pixels read back exactly, and a file that cannot be written
// says why and leaves nothing behind.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/backend/sdl/png_file.h"
#include "tests/app_run.h"

namespace {

// Each channel follows its own formula, so swapped channels or shifted rows show up. Blue wraps
// past 255 (36 * 22 = 792 becomes 24), and alpha runs from 255 down to 197, so lost transparency
// shows as well. The caller frees the surface.
SDL_Surface* pattern(Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, format);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 px =
          SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11),
                      static_cast<Uint8>(x * y), static_cast<Uint8>(255 - x - y));
      std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x, &px, 4);
    }
  return s;
}

TEST(PngFile, PixelsReadBackExactlyFromEitherByteOrder) {
  const std::string dir = app_test::make_temp_dir();
  for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* original = pattern(format);
    const std::string path = dir + "/shot.png";
    std::string error;
    ASSERT_TRUE(stage::sdl::write_png(original, path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Both sides are brought to one byte order first; otherwise the ARGB8888 picture could differ
    // in memory while showing the same colours.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(original, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The size is settled before the comparison, which reads 37 pixels from every row of both
    // surfaces.
    ASSERT_EQ(b->w, 37);
    ASSERT_EQ(b->h, 23);
    // Counts differing rows, not pixels. Only 37 * 4 bytes are compared, leaving out any padding
    // at the row's end.
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      differing += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                               static_cast<Uint8*>(b->pixels) + y * b->pitch, 37 * 4) != 0;
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    for (SDL_Surface* s : {original, loaded, a, b}) SDL_FreeSurface(s);
  }
}

TEST(PngFile, AnUnwritablePlaceIsAnErrorAndLeavesNoFile) {
  const std::string dir = app_test::make_temp_dir();
  SDL_Surface* s = pattern(SDL_PIXELFORMAT_RGBA32);
  std::string error;
  // The parent folder does not exist, so the file cannot be created there.
  EXPECT_FALSE(stage::sdl::write_png(s, dir + "/missing/shot.png", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(stage::sdl::write_png(nullptr, dir + "/shot.png", error));
  EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
  // A directory where the file should go: nothing is renamed over it.
  std::filesystem::create_directory(dir + "/taken.png");
  // The picture itself is valid here and only the destination is blocked, so the check below shows
  // that the partial file is removed after a failure.
  EXPECT_FALSE(stage::sdl::write_png(s, dir + "/taken.png", error));
  EXPECT_FALSE(std::filesystem::exists(dir + "/taken.png.part"));
  SDL_FreeSurface(s);
}

}  // namespace
