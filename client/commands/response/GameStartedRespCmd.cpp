#include "commands/response/GameStartedRespCmd.h"

#include "models/GameManager.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"

namespace okey {

void GameStartedRespCmd::execute() {
    const auto& m = event().as<GameStartedMsg>();
    if (!m.deal) return;  // a bad deal is logged where it was read
    const auto& d = *m.deal;
    SoundManager::instance().playSound(SoundList::GAME_STARTED);
    inject<GameManager>().gameStarted(d.starterPos, d.gosterge, d.deck, d.turnCount, d.currentTurn, d.uGameId);
}

}  // namespace okey
