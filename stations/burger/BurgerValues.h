#pragma once
// The burger station's numbers for the shared order cycle.
#include "stations/common/StationValues.h"

namespace burger {

const station::StationValues& values();

}  // namespace burger
