/*
 * Applies a throw to the game if it succeeded; an idle throw counts whatever its result.
 */
#include "commands/response/ThrowTileRespCmd.h"

#include "constants/Results.h"
#include "models/GameManager.h"

namespace okey {

void ThrowTileRespCmd::execute() {
    const auto m = event().take<ThrowTileMsg>();  // its one reader
    if (m.result == Results::SUCCESS || m.idleThrow) inject<GameManager>().tileThrow(m);
}

}  // namespace okey
