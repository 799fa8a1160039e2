#pragma once
// Build indices of the scenes that code loads by number (a station's tutorial is its level + 5).

namespace scene_index {

inline constexpr int kMainMenu = 1;

inline constexpr int kBurgerLevel = 4;
inline constexpr int kBeachLevel = 5;
inline constexpr int kDesertLevel = 6;
inline constexpr int kPizzaLevel = 7;
inline constexpr int kIceLevel = 8;

inline constexpr int kTutorialOffset = 5;
inline constexpr int tutorial_of(int level) {
  return level + kTutorialOffset;
}

}  // namespace scene_index
