/*
 * Registers a component that adds no behaviour of its own.
 */
#include "frame/GravityController.h"

STAGE_REGISTER(GravityController)
