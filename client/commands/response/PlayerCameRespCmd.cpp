#include "commands/response/PlayerCameRespCmd.h"

#include "models/GameManager.h"

namespace okey {

void PlayerCameRespCmd::execute() {
    const auto& m = event().as<PlayerCameMsg>();
    if (m.player) inject<GameManager>().playerCame(*m.player);
}

}  // namespace okey
