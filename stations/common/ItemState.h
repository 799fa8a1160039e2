#pragma once
// How the stations read and change an item in the scene: shown when its sprite colour's alpha
// is at least 1, its kind and stage the name of its sprite, its drawing order the renderer's.
#include <string>

#include "engine/stage.h"

namespace item {

bool shown(const stage::Object* o);
void show(stage::Object* o, bool visible);  // colour (1, 1, 1, 1) or (1, 1, 1, 0)
const std::string& sprite_name(const stage::Object* o);
void set_sprite(stage::Object* o, const char* path);
int sorting_order(const stage::Object* o);
void set_sorting_order(stage::Object* o, int order);
// Strictly inside the object's renderer bounds in x and y (an inactive object has none).
bool hits(const stage::Object* target, const stage::Vec3& p);
// A holder (pan, plate) is empty when its children 0, 1 and 2 are all hidden.
bool empty(const stage::Object* holder);
// The first of these objects, looked up by name in this order, that is empty; null if none.
template <class Names>
stage::Object* first_empty(const Names& names) {
  for (const char* name : names)
    if (stage::Object* o = stage::find(name); o && empty(o)) return o;
  return nullptr;
}
// Child i of the object of this name; null when either is missing.
stage::Object* child_of(const char* name, int i);
// The held object is the only item of this holder: the holder has exactly one child, named
// like it.
bool only_item_of(const char* holder, const stage::Object* held);
void set_renderer(stage::Object* o, bool on);
void play(const char* sound_object);
void stop(const char* sound_object);

}  // namespace item
