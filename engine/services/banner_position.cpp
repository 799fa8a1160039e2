/*
 * Converts banner positions between numbers, names and JSON. parse_banner_position takes just the
 * seven positions, while the scene codec takes numbers more loosely and turns to that parser for
 * names.
 */
#include "engine/services/banner_position.h"

#include <climits>

#include "engine/core/json_number.h"

namespace stage {

namespace {
// Indexed by the enum's value, so the order must follow the enum's numbers: kNames[3] is
// "Centered".
const char* const kNames[] = {"TopLeft",    "TopCenter",    "TopRight",   "Centered",
                              "BottomLeft", "BottomCenter", "BottomRight"};
}

bool is_banner_position(BannerPosition p) {
  int n = static_cast<int>(p);
  return n >= 0 && n <= 6;
}

const char* banner_position_name(BannerPosition p) {
  return is_banner_position(p) ? kNames[static_cast<int>(p)] : "(none)";
}

std::optional<BannerPosition> parse_banner_position(const nlohmann::json& j) {
  if (j.is_number()) {
    long long n = 0;
    std::string why;
    if (json_whole(j, 0, 6, n, why)) return static_cast<BannerPosition>(n);
    return std::nullopt;
  }
  if (j.is_string())
    for (int i = 0; i <= 6; ++i)
      if (j.get<std::string>() == kNames[i]) return static_cast<BannerPosition>(i);
  return std::nullopt;
}

void FieldCodec<BannerPosition>::parse(const nlohmann::json& j, LoadContext& ctx,
                                       BannerPosition& out) {
  if (j.is_number()) {
    // Any whole number an int holds is kept as it is: the ads layer refuses the unknown ones.
    long long n = 0;
    std::string why;
    // On failure the reason from json_whole is reported and `out` keeps its earlier value.
    if (!json_whole(j, INT_MIN, INT_MAX, n, why)) return ctx.error(why);
    out = static_cast<BannerPosition>(n);
    return;
  }
  // Numbers have returned by now, so this call looks up names; matching is exact, so "topleft" is
  // refused.
  if (auto p = parse_banner_position(j)) {
    out = *p;
    return;
  }
  ctx.error(
      "expected a banner position (TopLeft, TopCenter, TopRight, Centered, BottomLeft, "
      "BottomCenter, BottomRight) or its number");
}

}  // namespace stage
