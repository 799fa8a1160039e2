#pragma once
// Order bubbles whose ordered items each hold one kind object per item kind (child k for kind
// k), all hidden in the template: drawing an order shows the drawn kind's object on the copy
// and gives it its looks. A hidden kind object has no bounds, so only the shown kind is hit.
#include <vector>

#include "engine/stage.h"

namespace kinds {

// Shows kind object `kind` of the ordered item and returns it; null when either is missing.
stage::Object* show(stage::Object* ordered_item, int kind);

// Gives the object a fresh random look out of `looks`, stores the index drawn in `last`.
void draw_look(stage::Object* o, const std::vector<stage::SpriteRef>& looks, int& last);

// An ice-cream kind object: scoop slot 1, then scoop slot 2, each its own draw.
void draw_scoops(stage::Object* ice_cream, const std::vector<stage::SpriteRef>& looks, int& last);

}  // namespace kinds
