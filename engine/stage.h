#pragma once
// Everything a game class needs from the engine.
#include "engine/core/class_registry.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/data/prefs.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
