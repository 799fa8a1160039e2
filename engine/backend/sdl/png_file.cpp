/*
 * Turns a surface into RGBA bytes and has libpng write them to a temporary file, which takes the
 * target's name only after it was encoded and closed without error. write_png owns the file and
 * any converted copy, while encode owns the libpng structs. A libpng error arrives through
 * on_error, which stores the message and jumps back into encode, so it reaches the caller as a
 * plain false.
 */
#include "engine/backend/sdl/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace stage::sdl {
namespace {

struct Failure {
  std::string* error;
};

// libpng requires that an error handler does not return, hence the jump. The message is copied
// first, into a string that outlives encode's frame.
void on_error(png_structp png, png_const_charp message) {
  auto* f = static_cast<Failure*>(png_get_error_ptr(png));
  *f->error = message;
  png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void on_warning(png_structp, png_const_charp) {}

// Everything libpng touches between setjmp and longjmp lives here, outside the jumping frame.
bool encode(FILE* file, SDL_Surface* rgba, std::string& error) {
  Failure failure{&error};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, on_error, on_warning);
  if (png == nullptr) {
    error = "libpng cannot start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; a later libpng error comes back here with a nonzero value and takes
  // the same cleanup path as a null info.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error.empty()) error = "libpng failed";
    return false;
  }
  png_init_io(png, file);
  // Level 1 with the "up" filter: a fraction of the default's time for a file not much larger.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes.
  for (int y = 0; y < rgba->h; ++y)
    png_write_row(
        png, static_cast<png_const_bytep>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(SDL_Surface* surface, const std::string& path, std::string& error) {
  error.clear();
  if (surface == nullptr) {
    error = "no picture";
    return false;
  }
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    error = std::string("cannot convert the picture: ") + SDL_GetError();
    return false;
  }
  // Written beside the target and renamed over it, so a failure leaves no half file behind.
  const std::string part = path + ".part";
  FILE* file = std::fopen(part.c_str(), "wb");
  bool ok = file != nullptr;
  // errno is read before any other call can change it.
  if (!ok) error = std::strerror(errno);
  SDL_LockSurface(rgba);
  if (ok) ok = encode(file, rgba, error);
  SDL_UnlockSurface(rgba);
  if (rgba != surface) SDL_FreeSurface(rgba);
  // fclose writes out what is still buffered, so a full disk may show only here. It runs even
  // after a failed encode, but then the earlier message is kept.
  if (file != nullptr && std::fclose(file) != 0 && ok) {
    error = std::strerror(errno);
    ok = false;
  }
  if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  if (!ok) std::remove(part.c_str());
  return ok;
}

}  // namespace stage::sdl
