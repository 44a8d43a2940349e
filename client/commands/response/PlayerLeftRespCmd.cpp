/*
 * Takes whoever left out of the game: position -1 is a spectator, found by uid, other positions
 * are seats.
 */
#include "commands/response/PlayerLeftRespCmd.h"

#include "models/GameManager.h"

namespace okey {

void PlayerLeftRespCmd::execute() {
    const auto m = event().take<PlayerLeftMsg>();  // its one reader
    if (!m.pos) return;
    auto& game = inject<GameManager>();
    if (*m.pos == -1) game.removeFromSpectators(m.uid);
    else game.playerLeft(*m.pos, m.ownerUid);
}

}  // namespace okey
