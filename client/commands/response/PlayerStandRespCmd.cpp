/*
 * Passes the vacated seat and the owner's uid to GameManager, if the message has them.
 */
#include "commands/response/PlayerStandRespCmd.h"

#include "models/GameManager.h"

namespace okey {

void PlayerStandRespCmd::execute() {
    const auto& m = event().as<PlayerStandMsg>();
    if (m.stand) inject<GameManager>().playerStand(m.stand->seat, m.stand->ownerUid);
}

}  // namespace okey
