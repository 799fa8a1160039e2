#pragma once
// The reaction faces the customers show at most stations: what each customer wears after a
// full win, a half win and a loss, and its neutral face 1 s later.
#include "stations/common/StationValues.h"

namespace station {

const std::array<CustomerFaces, kCustomers>& usual_faces();

}  // namespace station
