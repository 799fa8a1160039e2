#pragma once
// The two tween services and their curves.
#include "engine/tween/ease.h"
#include "engine/tween/fluent_tween.h"
#include "engine/tween/table_tween.h"
