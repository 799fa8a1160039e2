#pragma once
// The burger station's numbers for the shared order cycle and the juice machine.
#include "stations/common/JuiceMachine.h"
#include "stations/common/StationValues.h"

namespace burger {

const station::StationValues& values();
const station::JuiceValues& juice();

}  // namespace burger
