#pragma once
// The burger kitchen's pans and plates, in the order the station tries them.

namespace burger {

inline constexpr const char* kPans[] = {"Petty_Pan", "Bread_Pan", "Shawarma_Pan", "Extra_Pan"};
inline constexpr const char* kPlates[] = {"Burger_Plate", "Bread_Plate", "Shawarma_Plate",
                                          "Extra_Plate"};

}  // namespace burger
