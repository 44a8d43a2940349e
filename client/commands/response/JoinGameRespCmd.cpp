#include "commands/response/JoinGameRespCmd.h"

#include "commands/response/TableReplies.h"
#include "constants/ViewKeys.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "objects/TableRecords.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace r = table_replies;

void JoinGameRespCmd::execute() {
    const Json& m = event().message;
    const auto result = r::result(m);
    if (result == 0) {
        const auto gameId = json::number(m, "gameId");
        const auto owner = r::seat(m, "ownerPos");
        const auto pos = r::seat(m, "pos", true);
        if (!gameId || !owner || !pos) {
            RLogger("JoinGameRespCmd").error("Join reply dropped, bad table, owner or seat: " + m.dump());
            return;
        }
        auto& lobby = inject<Lobby>();
        if (auto room = r::roomId(m); room && *room > -1 && *room != lobby.roomId()) lobby.setRoomId(*room);
        inject<GameManager>().joinGame(
            *gameId, json::number(m, "gameCost", 0), json::number(m, "riskAmount", 0), *owner, *pos,
            TableRecords::players(json::array(m, "players")), TableRecords::players(json::array(m, "spectators")),
            TableRecords::flag(m, "isQuick"), TableRecords::flag(m, "isPeered"), TableRecords::flag(m, "isSecure"),
            r::whole(m, "turnCount"), r::whole(m, "currentTurn"), TableRecords::flag(m, "isGostergeli"),
            TableRecords::flag(m, "gameActive"), r::whole(m, "gosterge", -1), r::whole(m, "pileCount"));
        ViewManager::instance().openView(ViewKeys::GAME);
    } else if (result == 1001) {
        UIUtils::showDialog("Masa Açık Değil", "Girmek istediğiniz masa kapanmış.");
    } else if (result == 1002 || result == 1104) {
        UIUtils::notEnoughChips("Girmek istediğiniz masa için yeterli çipiniz yok.");
    }
}

}  // namespace okey
