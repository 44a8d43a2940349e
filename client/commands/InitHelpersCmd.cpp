/*
 * Delegates to the static TileHelper::init(), reading nothing from the event.
 */
#include "commands/InitHelpersCmd.h"

#include "game/TileHelper.h"

namespace okey {

void InitHelpersCmd::execute() { TileHelper::init(); }

}  // namespace okey
