#pragma once
// The reaction faces the customers show at most stations: what each customer wears after a
// full win, a half win and a loss, and its neutral face 1 s later.
#include "stations/common/StationValues.h"

namespace station {

const std::array<CustomerFaces, kCustomers>& usual_faces();
// Customer 6's reactions, at the stations where it has them (the beach and the desert).
CustomerFaces customer6_reactions();

// Builders for a station's own face tables.
// Eyes on the face's child 0 and lips on its child 0/0.
Face eyes_lips(const char* eyes, const char* lips);
// One sprite on the child at `path`.
Face on(std::vector<int> path, const char* sprite);
// The reaction faces, then the same neutral face after each of them.
CustomerFaces with_one_neutral(Face full, Face half, Face loss, const Face& neutral);

}  // namespace station
