#pragma once
// Serving by sprite name: a held item serves an ordered item of the open bubble when their
// sprites have the same name and the held item is strictly inside the ordered item's bounds.
// One drop serves at most one ordered item. A station that marks which group was served (the
// two-scoop stations' hint) reads `index` of the match before it serves.
#include <vector>

#include "engine/stage.h"

namespace serving {

struct Match {
  stage::Object* item = nullptr;  // the ordered item, a child of the bubble
  int index = -1;                 // its child index in the bubble
  explicit operator bool() const { return item != nullptr; }
};

// The first of the bubble's children at `indices` that exists, is not already served this
// frame, is hit at p and shows the held item's sprite name.
Match ordered_item_under(const stage::Object* bubble, const std::vector<int>& indices,
                         const stage::Object* held, const stage::Vec3& p);

// The ordered item of an open order under the held item: `a` 0 (one item) tests item 1; `a` 1
// (two items) tests items 1 and 2 while the bubble holds both, else the one left at index 1;
// any other `a` (the order is closed) tests nothing.
Match open_item_under(const stage::Object* bubble, int a, const stage::Object* held,
                      const stage::Vec3& p);

// Serves the match: the ordered item is destroyed (the bubble's child count falls at the end
// of the frame) and the sound object plays.
void serve(const Match& match, const char* sound = "Match_Sound");

// Puts the serve sparkle (a particle system found by name) on the ordered item, wherever its
// bubble stands: the bubble follows its customer, so a position relative to it would not do.
void place_sparkle(const char* particle, const Match& match);

}  // namespace serving
