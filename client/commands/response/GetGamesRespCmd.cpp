#include "commands/response/GetGamesRespCmd.h"

#include "events/PostEvent.h"
#include "models/Lobby.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void GetGamesRespCmd::execute() {
    const auto& msg = event().message;
    Lobby& lobby = inject<Lobby>();
    if (const Json* list = json::array(msg, "gameList")) {
        lobby.setGames(*list);
    } else {
        if (json::has(msg, "gameList")) RLogger("GetGamesRespCmd").warn("gameList is not a list.");
        lobby.setGames(Json());
    }
    const auto waiting = json::number(msg, "waitingCount");
    const auto playing = json::number(msg, "playingCount");
    lobby.setPlayersInRoom(waiting && playing ? *waiting + *playing : 0);
    PostEvent done(PostEvent::GAMES_FETCHED);
    dispatch(done);
}

}  // namespace okey
