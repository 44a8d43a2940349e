#include "commands/response/PlayerSitRespCmd.h"

#include "models/GameManager.h"

namespace okey {

void PlayerSitRespCmd::execute() {
    const auto& m = event().as<PlayerSitMsg>();
    if (m.player) inject<GameManager>().playerSit(*m.player);
}

}  // namespace okey
