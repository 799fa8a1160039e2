#pragma once
// The desert station's numbers for the shared order cycle and the juice machine, and where its
// supplies stand.
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationValues.h"
#include "stations/common/Supplies.h"

namespace desert {

const station::StationValues& values();
const station::JuiceValues& juice();

// The four bottle slots, each refilled with its own bottle look.
inline constexpr int kBottles = 4;
const supply::CopySpec& bottle(int i);  // i from 0
// Where the ice-cream glass slot's new empty glass grows in.
inline constexpr stage::Vec3 kIceGlassAt{0.07f, -1.74f, 0};

}  // namespace desert
