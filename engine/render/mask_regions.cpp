/*
 * Cuts a sprite's rectangle by the masks using plain rectangle subtraction. Outside removes the
 * masks from the item in turn; inside keeps each mask's overlap with the item, less the earlier
 * masks. Both go through subtract_all, whose pieces never overlap.
 */
#include "engine/render/mask_regions.h"

#include <algorithm>

namespace stage {
namespace {

// Rectangles that do not meet give x1 <= x0 or y1 <= y0, which empty() reports, so callers must
// test it before using the result.
MaskRect intersect(const MaskRect& a, const MaskRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// a minus b as up to four pieces: the bands below and above b, then left and right of it.
void subtract(const MaskRect& a, const MaskRect& b, std::vector<MaskRect>& out) {
  const MaskRect cut = intersect(a, b);
  if (cut.empty()) {
    out.push_back(a);
    return;
  }
  // The bands take a's full width and the side pieces only the cut's height, so none overlap.
  // Cutting 4..6 square out of 0..10 square leaves two 10x4 bands and two 4x2 sides: 96 of 100.
  const MaskRect pieces[4] = {{a.x0, a.y0, a.x1, cut.y0},
                              {a.x0, cut.y1, a.x1, a.y1},
                              {a.x0, cut.y0, cut.x0, cut.y1},
                              {cut.x1, cut.y0, a.x1, cut.y1}};
  for (const MaskRect& p : pieces)
    if (!p.empty()) out.push_back(p);
}

std::vector<MaskRect> subtract_all(std::vector<MaskRect> parts, const MaskRect* masks,
                                   size_t count) {
  for (size_t i = 0; i < count; ++i) {
    std::vector<MaskRect> next;
    for (const MaskRect& p : parts) subtract(p, masks[i], next);
    parts.swap(next);
  }
  return parts;
}

}  // namespace

void FieldCodec<MaskInteraction>::parse(const nlohmann::json& j, LoadContext& ctx,
                                        MaskInteraction& out) {
  // A value that is not a string becomes empty and ends in the error branch, which leaves out
  // unchanged.
  std::string s = j.is_string() ? j.get<std::string>() : std::string();
  if (s == "none")
    out = MaskInteraction::None;
  else if (s == "inside")
    out = MaskInteraction::VisibleInside;
  else if (s == "outside")
    out = MaskInteraction::VisibleOutside;
  else
    ctx.error("expected \"none\", \"inside\" or \"outside\"");
}

std::vector<MaskRect> visible_parts(const MaskRect& item, const std::vector<MaskRect>& masks,
                                    MaskInteraction interaction) {
  if (item.empty()) return {};
  switch (interaction) {
    case MaskInteraction::None:
      return {item};
    case MaskInteraction::VisibleOutside:
      return subtract_all({item}, masks.data(), masks.size());
    case MaskInteraction::VisibleInside:
      break;
  }
  // Each mask adds what of it no earlier mask has added, so overlaps are not drawn twice.
  std::vector<MaskRect> out;
  // Passing i as the count subtracts only the earlier masks. For full-height masks over x 0..6 and
  // 4..8, the first adds 0..6 and the second only 6..8.
  for (size_t i = 0; i < masks.size(); ++i) {
    const MaskRect cut = intersect(item, masks[i]);
    if (cut.empty()) continue;
    for (const MaskRect& p : subtract_all({cut}, masks.data(), i)) out.push_back(p);
  }
  return out;
}

}  // namespace stage
