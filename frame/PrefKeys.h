#pragma once
// Preference keys owned by the game frame. Every value is an integer; an absent key reads 0.

namespace pref_keys {

inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kConsent = "consent";
// Flipped by every home press of a level: which of the two advert rotations comes next.
inline constexpr const char* kAdss = "adss";

// Unlock flags of the stations that are bought (the burger station is always open).
inline constexpr const char* kPizzaUnlocked = "pizza";
inline constexpr const char* kIceUnlocked = "Ice";
inline constexpr const char* kBeachUnlocked = "beach";
inline constexpr const char* kDesertUnlocked = "desert";

// First-visit flags: 1 once the station's tutorial scene has been loaded.
inline constexpr const char* kPizzaVisited = "p";
inline constexpr const char* kBurgerVisited = "burger";
inline constexpr const char* kIceVisited = "ic";
inline constexpr const char* kBeachVisited = "be";
inline constexpr const char* kDesertVisited = "de";

}  // namespace pref_keys
