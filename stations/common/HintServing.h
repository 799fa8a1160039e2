#pragma once
// Serving at the stations whose bubbles hold kind objects (see KindBubble.h) and whose two
// ice-cream glasses keep a served-group hint (GameManager a for the first glass, b for the
// second). A held item serves kind object k of ordered item g when it lies strictly inside
// that kind object's bounds and matches it: by sprite name, or for an ice-cream glass by the
// sprite names of scoop slots 1 and 2, slot by slot.
//
// In a two-item order the item at index 1 is the first ordered item until it is served, then
// the second. Juice glasses and bottles try index 1 under both kinds; an ice-cream glass picks
// one kind by its hint: the hint is 3 until the second ordered item is served, then 2.
//
// One drop serves at most one ordered item: once a test serves, the later tests of that drop
// do not (two ordered items of the same kind would otherwise both pass on the first item, and
// its serve effects would run twice).
#include <functional>

#include "engine/stage.h"

namespace hint_serving {

enum class Look { Sprite, Scoops };

// The open order, read from the level at the time of the test.
struct Order {
  stage::Object* bubble;  // the customer's child 1, or null when the customer shows none
  int a;                  // 0 one item, 1 two items; anything else serves nothing
  int order;              // kind of the first ordered item
  int order1;             // kind of the second
};

struct Served {
  int item = 0;       // the ordered item's index in the bubble; 0: nothing served
  bool hint = false;  // the serve sets the hint to 2
  explicit operator bool() const { return item != 0; }
};

// Hit and match of kind object k of ordered item g.
bool matches(const stage::Object* bubble, int g, int k, const stage::Object* held,
             const stage::Vec3& p, Look look);

// The tests of one held item at p, in order; the first that serves.
// `hint` is the glass's hint field (ice-cream glasses only); `here` is written when the first
// ice-cream test of a two-item order serves.
Served first_serve(const Order& o, const stage::Object* held, const stage::Vec3& p, Look look,
                   int hint = 3, const char* here = nullptr);

// The serve: the held item and the ordered item are destroyed, `after_remove` runs (the juice
// glass gives the fruit bowl back), the hint is set when the serve says so, then the sound.
void serve(const Served& s, const Order& o, stage::Object* held,
           const std::function<void()>& after_remove, const char* sound = "Match_Sound");

}  // namespace hint_serving
