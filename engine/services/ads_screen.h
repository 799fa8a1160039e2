#pragma once
// What the local ads stand-in shows over the game, for the window back end to draw.
// Headless nothing draws it; tests read it.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/banner_position.h"

namespace stage {

struct AdsScreen {
  enum class CardKind { Interstitial, RewardedVideo, Consent };

  // A full-screen card for adverts, a small centred one for the consent dialog.
  struct Card {
    CardKind kind = CardKind::Interstitial;
    std::string ad_unit;  // empty for the consent dialog
    std::string title;
    std::string text;
    std::string button;        // the one button; any tap closes the card
    double seconds_left = -1;  // closes by itself when it runs out; below 0: only a tap
  };

  // A banner of a phone's size at its position (see banner_rect).
  struct Strip {
    std::string ad_unit;
    BannerPosition position = BannerPosition::TopCenter;
    std::string text;
  };

  std::optional<Card> card;
  std::vector<Strip> banners;  // the visible ones, in creation order
};

// A rectangle in screen pixels, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Where a banner lies on a screen of w by h pixels: a phone banner's shape (320 by 50) a tenth
// of the screen high, at its edge or corner, never wider than the screen.
ScreenRect banner_rect(BannerPosition position, float w, float h);

}  // namespace stage
