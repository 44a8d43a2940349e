/*
 * Updates the lobby's tables and player count, then dispatches GAMES_FETCHED even when no list
 * came, so listeners are still told.
 */
#include "commands/response/GetGamesRespCmd.h"

#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void GetGamesRespCmd::execute() {
    const auto& msg = event().as<GetGamesMsg>();
    Lobby& lobby = inject<Lobby>();
    if (msg.gameList) {
        lobby.setGames(*msg.gameList);
    } else {
        if (msg.badList) RLogger("GetGamesRespCmd").warn("gameList is not a list.");
        lobby.setGames(Json());
    }
    // Both counts are needed: 12 waiting and 30 playing give 42, while either one missing gives 0.
    const auto& waiting = msg.waitingCount;
    const auto& playing = msg.playingCount;
    lobby.setPlayersInRoom(waiting && playing ? *waiting + *playing : 0);
    PostEvent done(PostEvent::GAMES_FETCHED);
    dispatch(done);
}

}  // namespace okey
