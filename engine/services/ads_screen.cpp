/*
 * Sizes a banner from the screen alone, then picks x by the position's column and y by its row in
 * two separate switches.
 */
#include "engine/services/ads_screen.h"

#include <algorithm>

namespace stage {

ScreenRect banner_rect(BannerPosition position, float w, float h) {
  constexpr float kAspect = 320.0f / 50.0f;
  ScreenRect r;
  r.h = h * 0.1f;
  // On a 1080 by 1920 screen the height is 192 and 192 * 6.4 = 1228.8, so the width is cut to
  // 1080.
  r.w = std::min(w, r.h * kAspect);
  switch (position) {
    case BannerPosition::TopLeft:
    case BannerPosition::BottomLeft:
      r.x = 0;
      break;
    case BannerPosition::TopRight:
    case BannerPosition::BottomRight:
      r.x = w - r.w;
      break;
    default:
      r.x = (w - r.w) / 2;
  }
  switch (position) {
    case BannerPosition::TopLeft:
    case BannerPosition::TopCenter:
    case BannerPosition::TopRight:
      r.y = 0;
      break;
    case BannerPosition::Centered:
      r.y = (h - r.h) / 2;
      break;
    default:
      r.y = h - r.h;
  }
  return r;
}

}  // namespace stage
