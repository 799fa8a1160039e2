#pragma once
// The pizza station's numbers for the shared order cycle.
#include "stations/common/StationValues.h"

namespace pizza {

const station::StationValues& values();

}  // namespace pizza
