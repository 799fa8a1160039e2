#pragma once
// The beach station's numbers for the shared order cycle, the juice machine and its supplies.
#include "engine/core/math.h"
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationValues.h"

namespace beach {

const station::StationValues& values();
const station::JuiceValues& juice();

// Where a fresh ice-cream glass appears before it bounces in.
inline constexpr stage::Vec3 kIceGlassAt{0.05f, -1.75f, 0};
// A new popcorn cup: made here, then slid under the machine.
inline constexpr stage::Vec3 kCupAt{3.14f, -0.33f, 0};
inline constexpr stage::Vec2 kCupUnderMachine{4.279f, -0.14f};

}  // namespace beach
