/*
 * Moves the arriving player out of the event into GameManager; without one nothing changes.
 */
#include "commands/response/PlayerCameRespCmd.h"

#include <utility>

#include "models/GameManager.h"

namespace okey {

void PlayerCameRespCmd::execute() {
    auto m = event().take<PlayerCameMsg>();
    if (m.player) inject<GameManager>().playerCame(std::move(*m.player));
}

}  // namespace okey
