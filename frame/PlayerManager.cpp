/*
 * Registers the component; its start and update do nothing.
 */
#include "frame/PlayerManager.h"

STAGE_REGISTER(PlayerManager)
