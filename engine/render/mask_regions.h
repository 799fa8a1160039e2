#pragma once
// Masking of sprites by axis-aligned mask rectangles: which parts of a sprite's rectangle stay
// visible. The renderer draws the sprite once clipped to each part.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/field_codec.h"

namespace stage {

// How a sprite renderer meets the scene's sprite masks.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

template <>
struct FieldCodec<MaskInteraction> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, MaskInteraction& out);
  static void remap(MaskInteraction&, const RefMap&) {}
};

// x0 <= x1, y0 <= y1, in any one unit (world units or pixels).
struct MaskRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Non-overlapping rectangles that together cover what is left of `item`: inside the union
// of the masks, or outside all of them. None: the item itself. Empty pieces are left out.
std::vector<MaskRect> visible_parts(const MaskRect& item, const std::vector<MaskRect>& masks,
                                    MaskInteraction interaction);

}  // namespace stage
