#pragma once

// Reads and checks the fields of one sprite layer. Each read either succeeds or leaves a
// message naming the key and what is wrong with it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/raster_canvas.h"

namespace stage::sdl {

class LayerReader {
 public:
  explicit LayerReader(const nlohmann::json& layer) : layer_(layer) {}

  const std::string& problem() const { return problem_; }

  // Fails on any key the layer's kind may not hold (sprite_layer_keys).
  bool only_keys(const std::vector<std::string>& allowed);

  // A non-empty string.
  bool text(const char* key, std::string& out);

  // A finite number, kept at its current value when absent; `positive` also refuses <= 0,
  // otherwise only negatives are refused.
  bool number(const char* key, bool positive, float& out);

  // [w, h] of positive numbers, kept when absent.
  bool size(const char* key, float& w, float& h);

  // "#rgb", "#rrggbb" or "#rrggbbaa"; out is left alone when absent.
  bool color(const char* key, std::optional<Rgba>& out);

  // offset, scale, rotation and tint.
  bool placement(Placement& out);

 private:
  bool fail(const std::string& message);
  bool finite_number(const nlohmann::json& v, float& out);

  const nlohmann::json& layer_;
  std::string problem_;
};

}  // namespace stage::sdl
