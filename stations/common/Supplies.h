#pragma once
// What the stations' supplies share: copying a template into its holder, switching a machine
// button, and holders that refill themselves when they empty.
#include "engine/stage.h"

namespace supply {

// Where a copy goes in its holder.
enum class Place {
  Kept,        // where the template stands
  WorldFirst,  // `at` in scene coordinates before parenting; parenting keeps it
  LocalAfter,  // `at` as the local position in the holder, after parenting
};

struct CopySpec {
  const char* tmpl;    // the template, looked up by name
  const char* holder;  // the holder, looked up by name
  Place place = Place::Kept;
  stage::Vec3 at{};
  bool renderer_on = true;  // templates keep their renderer off; the copy shows
};

// A copy of the template made a child of the holder; null, with a warning naming the missing
// object, when either is not in the scene.
stage::Object* copy_into(const CopySpec& spec);

// The SpriteButton of the named machine button taking presses or not.
void set_button(const char* name, bool on);

// A holder that always holds one item: when it has no child, a fresh copy of the template.
// Returns the new copy, or null when the holder was not empty (or the objects are missing).
// An item destroyed in a frame counts until the end of that frame, so the refill comes in the
// next frame.
stage::Object* refill_if_empty(const CopySpec& spec);

}  // namespace supply
