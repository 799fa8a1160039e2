#pragma once
// The pizza kitchen's objects that the level and its drag component both name.

namespace pizza {

inline constexpr const char* kPlate1 = "Pizza_Plate1";
inline constexpr const char* kPlate2 = "Pizza_Plate2";
inline constexpr const char* kNachosPlate = "N_Plate1";
inline constexpr const char* kOven = "Oven";
inline constexpr const char* kBaked = "Oven_Pizza";
inline constexpr const char* kOvenParticle = "Oven_Particle";
inline constexpr const char* kTimer = "Timer";
inline constexpr const char* kCupHolder = "Coke_Container";
inline constexpr const char* kCokeButton = "Coke_Machine_Button";
// The toppings of a pizza base, by child index; child 2 belongs to no button.
inline constexpr int kToppings[] = {0, 1, 3, 4};

}  // namespace pizza
