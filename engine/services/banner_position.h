#pragma once
// Where a banner sits on the screen; the SDK receives the same number.
#include <optional>
#include <string>

#include "engine/core/field_codec.h"

namespace stage {

enum class BannerPosition : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  BottomLeft = 4,
  BottomCenter = 5,
  BottomRight = 6,
};

// True for the seven named positions; other numbers can come from scene data.
bool is_banner_position(BannerPosition p);
const char* banner_position_name(BannerPosition p);
// Reads "TopCenter" or a number 0 to 6.
std::optional<BannerPosition> parse_banner_position(const nlohmann::json& j);

// Scene data names the position or gives its number. A number outside the seven is kept as it
// stands: the ads object then creates no banner, which is how such a value behaves.
template <>
struct FieldCodec<BannerPosition> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, BannerPosition& out);
  static void remap(BannerPosition&, const RefMap&) {}
};

}  // namespace stage
