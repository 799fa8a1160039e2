#include "engine/services/alert.h"

namespace stage {

Alert::~Alert() = default;

}  // namespace stage
