#include "engine/input/pointer_system.h"

namespace stage {

void PointerSystem::dispatch(World&) {}

}  // namespace stage
