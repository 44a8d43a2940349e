/*
 * Hands a joined table to GameManager and opens the game view, or tells the player why the join
 * was refused.
 */
#include "commands/response/JoinGameRespCmd.h"

#include <utility>

#include "constants/ViewKeys.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "utils/BlacklistUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void JoinGameRespCmd::execute() {
    // Taken rather than read by reference, because the table is moved out of it below.
    auto m = event().take<JoinGameMsg>();
    if (m.result == 0) {
        if (!m.table) return;  // logged where it was read
        auto& lobby = inject<Lobby>();
        // A missing or negative room id, or the current one, leaves the lobby untouched.
        if (m.roomId && *m.roomId > -1 && *m.roomId != lobby.roomId()) lobby.setRoomId(*m.roomId);
        auto& game = inject<GameManager>();
        game.joinGame(std::move(*m.table));
        // The scan reads the seats from the game, so the join comes first.
        BlacklistUtils::instance().scanTable(game.seats());
        ViewManager::instance().openView(ViewKeys::GAME);
    } else if (m.result == 1001) {
        UIUtils::showDialog("Masa Açık Değil", "Girmek istediğiniz masa kapanmış.");
    } else if (m.result == 1002 || m.result == 1104) {
        UIUtils::notEnoughChips("Girmek istediğiniz masa için yeterli çipiniz yok.");
    }
}

}  // namespace okey
