/*
 * Turns a sprite described in JSON into RGBA pixels, and text into surfaces. The description is
 * checked first, and each layer becomes a closure that can paint it; one bad layer ends the work
 * before anything is painted. The canvas is then worked through in horizontal bands, with the
 * closures run in layer order on each, and every finished band is converted into a byte buffer
 * shared by successive sprites. A callback receives that buffer, and the surface-returning variant
 * is such a callback that copies it. Emoji glyphs are kept in the fonts object between sprites.
 */
#include "engine/backend/sdl/sprite_raster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/sdl/layer_reader.h"
#include "engine/backend/sdl/raster_image.h"
#include "engine/backend/sdl/raster_shape.h"
#include "engine/data/catalogues.h"
#include "engine/data/data_file.h"
#include "engine/data/quoted_text.h"

namespace stage::sdl {
namespace {

using nlohmann::json;

constexpr int kLargestSide = 8192;  // pixels; anything larger is a mistake in the catalogue
constexpr float kDefaultOutlineWidth = 0.04f;
constexpr float kDefaultCornerRadius = 0.2f;
// In sprite units, like the sizes in the catalogue: at 64 pixels per unit the default text is 32
// pixels high.
constexpr float kDefaultFontSize = 0.5f;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A layer made ready to draw: painted onto each band of the canvas in turn.
using Paint = std::function<void(Canvas&)>;

// What every layer is made with, and where it goes.
struct Target {
  // Layer functions append here and never paint themselves. The references are to locals and
  // arguments of one rasterising call, so a Target must not outlive it.
  std::vector<Paint>& paints;
  float pixels_per_unit;
  const RasterFonts& fonts;
  const std::string& assets_dir;
  // In units; a layer starts from this size before its own "size" is read.
  float sprite_w, sprite_h;
};

void add_image(const Target& t, std::shared_ptr<const Image> image, float w, float h,
               const Placement& place, const Rgba& color = kWhite) {
  // Built once and used for every band. It is shared because std::function needs a callable that
  // can be copied.
  auto paint =
      std::make_shared<ImagePaint>(std::move(image), w, h, place, color, t.pixels_per_unit);
  t.paints.push_back([paint](Canvas& canvas) { paint->paint(canvas); });
}

// The bytes of the last sprite made, kept for the next: most sprites are made in one burst.
std::vector<Uint8>& spare_bytes() {
  // There is one buffer for all calls, so its pixels last only until the next sprite is made, and
  // making a sprite from inside the callback would overwrite the ones being read.
  static std::vector<Uint8> spare;
  return spare;
}

// The first code point of a UTF-8 string (0 when malformed), to ask the font for its glyph.
Uint32 first_code_point(const std::string& s) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  if (n >= 1 && b[0] < 0x80) return b[0];
  // The lead byte's high bits give the length and its low bits the top of the value: C3 A9 becomes
  // (3 << 6) | 0x29 = 0xE9.
  if (n >= 2 && (b[0] & 0xE0) == 0xC0) return ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
  if (n >= 3 && (b[0] & 0xF0) == 0xE0) {
    return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
  }
  // Many emoji take this form: F0 9F 98 80 becomes 0x1F000 + 0x600 = 0x1F600.
  if (n >= 4 && (b[0] & 0xF8) == 0xF0) {
    return ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu);
  }
  return 0;
}

bool draw_emoji(const json& layer, const Target& t, std::string& problem) {
  LayerReader read(layer);
  std::string glyphs;
  float w = t.sprite_w, h = t.sprite_h;
  Placement place;
  if (!read.only_keys(sprite_layer_keys("emoji")) || !read.text("emoji", glyphs) ||
      !read.size("size", w, h) || !read.placement(place)) {
    problem = read.problem();
    return false;
  }
  TTF_Font* font = t.fonts.emoji();
  if (font == nullptr) {
    problem = "no emoji font is open";
    return false;
  }
  // Only the first code point is looked up, although the whole string is rendered. An empty string
  // gives 0 and is refused here too.
  const Uint32 cp = first_code_point(glyphs);
  if (cp == 0 || !TTF_GlyphIsProvided32(font, cp)) {
    problem = "the emoji font has no glyph for " + quote(glyphs);
    return false;
  }
  // The key is the whole string and the kept image is already cropped. It does not depend on the
  // layer's size, so one rendering serves every size and placement.
  std::shared_ptr<const Image> kept = t.fonts.kept_glyph(glyphs);
  if (kept == nullptr) {
    const SurfacePtr rendered(
        TTF_RenderUTF8_Blended(font, glyphs.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
      problem = "cannot render emoji " + quote(glyphs) + ": " + TTF_GetError();
      return false;
    }
    // The glyph's visible part fills the rectangle, keeping its aspect.
    kept = std::make_shared<const Image>(crop_to_content(image_from_surface(rendered.get())));
    t.fonts.keep_glyph(glyphs, kept);
  }
  // A glyph with no visible pixels is a valid layer that paints nothing. Leaving here also avoids
  // dividing by a zero width or height below.
  if (kept->empty()) return true;
  // Units per glyph pixel, taken from the tighter side: a 100 x 80 glyph in a 1 x 1 rectangle
  // gives min(0.01, 0.0125) = 0.01, so it is drawn 1 x 0.8.
  const float k = std::min(w / kept->width, h / kept->height);
  const float gw = kept->width * k, gh = kept->height * k;
  add_image(t, std::move(kept), gw, gh, place);
  return true;
}

bool draw_shape_layer(const json& layer, const Target& t, std::string& problem) {
  LayerReader read(layer);
  std::string kind;
  Shape shape;
  shape.width = t.sprite_w;
  shape.height = t.sprite_h;
  Placement place;
  // Optional, so that a layer without a fill keeps the default that Shape itself has.
  std::optional<Rgba> fill;
  if (!read.only_keys(sprite_layer_keys("shape")) || !read.text("shape", kind)) {
    problem = read.problem();
    return false;
  }
  if (kind == "rect") {
    shape.kind = ShapeKind::Rect;
  } else if (kind == "rounded_rect") {
    shape.kind = ShapeKind::RoundedRect;
    // Set before "radius" is read below, so that a radius in the layer replaces it.
    shape.radius = kDefaultCornerRadius;
  } else if (kind == "circle") {
    shape.kind = ShapeKind::Circle;
  } else if (kind == "ellipse") {
    shape.kind = ShapeKind::Ellipse;
  } else {
    problem = "unknown shape " + quote(kind) + " (expected rect, rounded_rect, circle or ellipse)";
    return false;
  }
  // A radius on another shape is reported instead of being silently ignored.
  if (layer.contains("radius") && shape.kind != ShapeKind::RoundedRect) {
    problem = "'radius' only applies to a rounded_rect";
    return false;
  }
  shape.outline_width = kDefaultOutlineWidth;
  if (!read.size("size", shape.width, shape.height) || !read.color("fill", fill) ||
      !read.color("outline", shape.outline) ||
      !read.number("outline_width", false, shape.outline_width) ||
      !read.number("radius", false, shape.radius) || !read.placement(place)) {
    problem = read.problem();
    return false;
  }
  if (fill) shape.fill = *fill;
  // Captured by value: both are locals of this function, and the closure runs after it has
  // returned.
  t.paints.push_back([shape, place](Canvas& canvas) { draw_shape(canvas, shape, place); });
  return true;
}

bool draw_text_layer(const json& layer, const Target& t, std::string& problem) {
  LayerReader read(layer);
  std::string text;
  float font_size = kDefaultFontSize;
  std::optional<Rgba> color;
  Placement place;
  if (!read.only_keys(sprite_layer_keys("text")) || !read.text("text", text) ||
      !read.number("font_size", true, font_size) || !read.color("color", color) ||
      !read.placement(place)) {
    problem = read.problem();
    return false;
  }
  if (text.size() > kLongestSpriteText) {
    problem = "'text' is longer than " + std::to_string(kLongestSpriteText) + " bytes";
    return false;
  }
  const float ppu = t.pixels_per_unit;
  // The cap is applied before the conversion to an integer, so a huge font size cannot overflow
  // it: 100 units at 64 pixels per unit would be 6400 and becomes 4096. Tiny sizes are raised to 1
  // pixel.
  const int pixels = std::max(1, static_cast<int>(std::lround(std::min(font_size * ppu, 4096.0f))));
  // Rendered white; the layer's colour is handed to the image paint below.
  const SurfacePtr rendered(rasterise_text(text, SDL_Color{255, 255, 255, 255}, pixels, t.fonts));
  if (!rendered) {
    problem = "cannot render text " + quote(text) + " at " + std::to_string(pixels) + " px";
    return false;
  }
  auto glyphs = std::make_shared<const Image>(image_from_surface(rendered.get()));
  // Back from pixels to units, so the text is placed at the size it was rasterised: 32 pixels at
  // 64 per unit is 0.5. A text layer's extent comes from its glyphs, not from the sprite's size.
  const float gw = glyphs->width / ppu, gh = glyphs->height / ppu;
  add_image(t, std::move(glyphs), gw, gh, place, color.value_or(kWhite));
  return true;
}

bool ends_with_svg(const std::string& path) {
  if (path.size() < 4) return false;
  // Compared in lower case, so "A.SVG" counts too. The lambda takes an unsigned char because
  // tolower is undefined for negative values other than EOF.
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

bool draw_image_layer(const json& layer, const Target& t, std::string& problem) {
  LayerReader read(layer);
  std::string file;
  float w = t.sprite_w, h = t.sprite_h;
  Placement place;
  if (!read.only_keys(sprite_layer_keys("image")) || !read.text("image", file) ||
      !read.size("size", w, h) || !read.placement(place)) {
    problem = read.problem();
    return false;
  }
  std::string why, bytes;
  // The path is checked as written in the layer, before the assets directory is put in front of
  // it.
  if (!path_stays_inside(file, why)) {
    problem = "image file " + why;
    return false;
  }
  const std::string path = t.assets_dir.empty() ? file : t.assets_dir + "/" + file;
  // Read here, not by the image loader, so that only a regular file of a bounded size is opened.
  const ReadResult r = read_regular_file(path, kMediaFileLimit, bytes, why);
  if (r != ReadResult::Ok) {
    problem = "image file " + quote(file) + " " +
              (r == ReadResult::Missing ? std::string("not found") : why) + " (looked at " +
              (t.assets_dir.empty() ? "" : t.assets_dir + "/") + shortened(file) + ")";
    return false;
  }
  // The stream reads straight from `bytes` without copying, so `bytes` must live until decoding is
  // done. An empty file gives a null stream, which ends in the load error below.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr loaded;
  if (rw != nullptr && ends_with_svg(path)) {
    // Vector art is rasterised at the size it is drawn at, so it stays sharp.
    const float ppu = t.pixels_per_unit;
    // A negative scale mirrors the image but still needs a positive pixel size: width 2 at scale
    // -0.5 and 64 pixels per unit is 64 pixels.
    const int pw = std::clamp(static_cast<int>(std::lround(std::abs(w * place.scale_x) * ppu)), 1,
                              kLargestSide);
    const int ph = std::clamp(static_cast<int>(std::lround(std::abs(h * place.scale_y) * ppu)), 1,
                              kLargestSide);
    loaded.reset(IMG_LoadSizedSVG_RW(rw, pw, ph));
    // The SVG loader leaves the stream open, while IMG_Load_RW below closes it because of its
    // argument 1.
    SDL_RWclose(rw);
  } else if (rw != nullptr) {
    loaded.reset(IMG_Load_RW(rw, 1));
  }
  if (!loaded) {
    problem = "cannot load image " + quote(file) + ": " + IMG_GetError();
    return false;
  }
  // The file's pixels are given the full w by h, with no correction for aspect as emoji have.
  add_image(t, std::make_shared<const Image>(image_from_surface(loaded.get())), w, h, place);
  return true;
}

bool draw_layer(const json& layer, const Target& t, std::string& problem) {
  if (!layer.is_object()) {
    problem = "a layer must be an object, got " + shortened_json(layer);
    return false;
  }
  using Draw = bool (*)(const json&, const Target&, std::string&);
  static const std::pair<const char*, Draw> kKinds[] = {{"emoji", draw_emoji},
                                                        {"shape", draw_shape_layer},
                                                        {"text", draw_text_layer},
                                                        {"image", draw_image_layer}};
  Draw draw = nullptr;
  std::string kind;
  // The loop goes on after a match so that a second kind is noticed: a layer with both "emoji" and
  // "text" is an error, not an emoji.
  for (const auto& [name, fn] : kKinds) {
    if (!layer.contains(name)) continue;
    if (draw != nullptr) {
      problem = "a layer has one kind, found both '" + kind + "' and '" + name + "'";
      return false;
    }
    draw = fn;
    kind = name;
  }
  if (draw == nullptr) {
    // The keys that were found are listed in the message, which makes a misspelt kind easy to
    // spot.
    std::string keys;
    for (const auto& item : layer.items()) keys += (keys.empty() ? "" : ", ") + quote(item.key());
    problem = "unknown layer kind: it needs an emoji, shape, text or image key (has " +
              (keys.empty() ? std::string("no keys") : shortened(keys)) + ")";
    return false;
  }
  return draw(layer, t, problem);
}

bool sprite_size(const json& sprite, float& w, float& h, std::string& error) {
  const auto it = sprite.find("size");
  if (it == sprite.end()) {
    error = "sprite: 'size' is missing";
    return false;
  }
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    w = (*it)[0].get<float>();
    h = (*it)[1].get<float>();
    // Checked after the narrowing to float, which is the form used from here on. A zero or
    // negative side falls through to the same error as a wrong type.
    if (std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0) return true;
  }
  error = "sprite: 'size' must be [width, height] of positive numbers, got " + shortened_json(*it);
  return false;
}

}  // namespace

// `use` is called at most once, before this returns, and only when every layer was accepted. The
// pixels it receives must be copied if they are to be kept.
bool rasterise_sprite_rgba(const json& sprite, float pixels_per_unit, const RasterFonts& fonts,
                           const std::string& assets_dir, const RgbaUse& use, std::string& error) {
  error.clear();
  if (!sprite.is_object()) {
    error = "sprite: expected an object, got " + shortened_json(sprite);
    return false;
  }
  if (!std::isfinite(pixels_per_unit) || pixels_per_unit <= 0) {
    error = "sprite: pixels per unit must be positive";
    return false;
  }
  float w = 0, h = 0;
  if (!sprite_size(sprite, w, h, error)) return false;
  const auto layers = sprite.find("layers");
  if (layers == sprite.end() || !layers->is_array()) {
    error = "sprite: 'layers' must be a list of layers";
    return false;
  }
  // Rounded and compared as floats, so that an enormous size is refused before it is converted to
  // int.
  const float pw = std::round(w * pixels_per_unit);
  const float ph = std::round(h * pixels_per_unit);
  if (pw > kLargestSide || ph > kLargestSide) {
    error = "sprite: " + std::to_string(static_cast<long>(pw)) + " x " +
            std::to_string(static_cast<long>(ph)) + " pixels is too large";
    return false;
  }
  std::vector<Paint> paints;
  const Target target{paints, pixels_per_unit, fonts, assets_dir, w, h};
  for (size_t i = 0; i < layers->size(); ++i) {
    std::string problem;
    // The first bad layer stops the work, and its index from zero goes into the message.
    if (!draw_layer((*layers)[i], target, problem)) {
      error = "layers[" + std::to_string(i) + "]: " + problem;
      return false;
    }
  }
  // A sprite smaller than half a pixel rounds to 0 and is still given one pixel.
  const int width = std::max(1, static_cast<int>(pw)), height = std::max(1, static_cast<int>(ph));
  // Bands of about half a megabyte of pixels: well inside a core's cache.
  const int band = std::max(1, (1 << 15) / width);
  const int pitch = width * 4;
  std::vector<Uint8>& bytes = spare_bytes();
  // Old contents need no clearing, since the bands below cover every row.
  bytes.resize(static_cast<size_t>(pitch) * height);
  Canvas canvas(width, height, pixels_per_unit, std::min(band, height));
  // At width 256 a band is 32768 / 256 = 128 rows, so a height of 300 is done as 128, 128 and 44.
  for (int top = 0; top < height; top += band) {
    canvas.start_band(top, std::min(band, height - top));
    // All layers go onto this band before it is converted, because the canvas is reused for the
    // next one.
    for (const Paint& paint : paints) paint(canvas);
    straight_rgba(canvas.image(), bytes.data() + static_cast<ptrdiff_t>(top) * pitch, pitch);
  }
  use(bytes.data(), width, height, pitch);
  return true;
}

// The caller owns the returned surface and frees it; null comes with `error` set.
SDL_Surface* rasterise_sprite(const json& sprite, float pixels_per_unit, const RasterFonts& fonts,
                              const std::string& assets_dir, std::string& error) {
  SDL_Surface* surface = nullptr;
  const auto keep = [&](const Uint8* rgba, int width, int height, int pitch) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
      error = std::string("sprite: cannot create a surface: ") + SDL_GetError();
      return;
    }
    // Copied row by row because SDL may pad a surface's rows, so its pitch can exceed width * 4.
    for (int y = 0; y < height; ++y)
      std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                  rgba + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(width) * 4);
  };
  // This succeeds even when `keep` could not create the surface; `surface` is then still null and
  // `error` was set by `keep`, after the clearing at the start of the call.
  if (!rasterise_sprite_rgba(sprite, pixels_per_unit, fonts, assets_dir, keep, error))
    return nullptr;
  return surface;
}

SDL_Surface* rasterise_text(const std::string& text, const SDL_Color& color, int pixel_size,
                            const RasterFonts& fonts) {
  TTF_Font* font = fonts.text(pixel_size);
  if (font == nullptr) return nullptr;
  // SDL_ttf reports an error for text of zero width, so empty text gets one transparent pixel and
  // null keeps meaning failure.
  if (text.empty()) {
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (blank != nullptr) SDL_FillRect(blank, nullptr, 0);
    return blank;
  }
  // The plain renderer does not break lines. The wrapped one with a width of 0 breaks only at the
  // newlines in the text.
  const SurfacePtr rendered(text.find('\n') == std::string::npos
                                ? TTF_RenderUTF8_Blended(font, text.c_str(), color)
                                : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0));
  if (!rendered) return nullptr;
  // SDL_ttf's blended surfaces are ARGB, so this makes a copy in the same RGBA byte order as the
  // blank above. The caller owns the copy, and the original is freed on return.
  return SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0);
}

}  // namespace stage::sdl
