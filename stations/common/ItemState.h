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
void play(const char* sound_object);
void stop(const char* sound_object);

}  // namespace item
