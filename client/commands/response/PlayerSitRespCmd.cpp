/*
 * Moves the newly seated player into GameManager; a message without one is ignored.
 */
#include "commands/response/PlayerSitRespCmd.h"

#include <utility>

#include "models/GameManager.h"

namespace okey {

void PlayerSitRespCmd::execute() {
    auto m = event().take<PlayerSitMsg>();
    if (m.player) inject<GameManager>().playerSit(std::move(*m.player));
}

}  // namespace okey
