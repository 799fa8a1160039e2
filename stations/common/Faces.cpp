/*
 * Builds the table of customer faces, where a Face lists sprites with the index path of the part
 * that shows each. The table is indexed by customer number minus one, and its entries are filled
 * by position: full win, half win, loss, then three neutral faces.
 */
#include "stations/common/Faces.h"

namespace station {

// The lips sit one level below the eyes: path {0} takes the eyes and {0, 0} the lips.
Face eyes_lips(const char* eyes, const char* lips) {
  return {{{0}, eyes}, {{0, 0}, lips}};
}
Face on(std::vector<int> path, const char* sprite) {
  return {{std::move(path), sprite}};
}
CustomerFaces with_one_neutral(Face full, Face half, Face loss, const Face& neutral) {
  return {std::move(full), std::move(half), std::move(loss), neutral, neutral, neutral};
}

CustomerFaces customer6_reactions() {
  return with_one_neutral(on({0}, "Character8/2"), on({0}, "Character8/2"), on({0}, "Character8/1"),
                          on({0}, "Character8/3"));
}

namespace {

std::array<CustomerFaces, kCustomers> make() {
  std::array<CustomerFaces, kCustomers> f;
  Face neutral1 = eyes_lips("Character1/eyes/4", "Character1/lips/1");
  f[0] = CustomerFaces{eyes_lips("Character1/eyes/3", "Character1/lips/3"),
                       eyes_lips("Character1/eyes/3", "Character1/lips/2"),
                       eyes_lips("Character1/eyes/2", "Character1/lips/4"),
                       neutral1,
                       neutral1,
                       neutral1};
  // The loss face and all three neutral faces share sprite 04, so a loss looks the same as
  // waiting.
  f[1] = CustomerFaces{on({0, 0}, "Character2/03"), on({0, 0}, "Character2/01"),
                       on({0, 0}, "Character2/04"), on({0, 0}, "Character2/04"),
                       on({0, 0}, "Character2/04"), on({0, 0}, "Character2/04")};
  f[2] = CustomerFaces{on({0}, "Character3/3"), on({0}, "Character3/4"), on({0}, "Character3/1"),
                       on({0}, "Character3/3"), on({0}, "Character3/3"), on({0}, "Character3/3")};
  // Customer 4 has no half-win face and keeps its face after a half win.
  f[3] = CustomerFaces{on({0}, "Character4/02"), {}, on({0}, "Character4/01"),
                       on({0}, "Character4/03"), {}, on({0}, "Character4/03")};
  f[4] = CustomerFaces{on({0}, "Character7/1"), on({0}, "Character7/1"), on({0}, "Character7/3"),
                       on({0}, "Character7/2"), on({0}, "Character7/2"), on({0}, "Character7/2")};
  // Customer 6's reactions are kept apart in customer6_reactions and are not part of this table.
  f[5] = CustomerFaces{};  // customer 6 never changes its face
  return f;
}

}  // namespace

// The table is built on the first call, and every caller gets a reference to the same constant
// copy.
const std::array<CustomerFaces, kCustomers>& usual_faces() {
  static const std::array<CustomerFaces, kCustomers> f = make();
  return f;
}

}  // namespace station
