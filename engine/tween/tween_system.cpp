#include "engine/tween/tween_system.h"

namespace stage {

void TweenSystem::advance(World&) {}

}  // namespace stage
