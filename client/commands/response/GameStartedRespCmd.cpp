#include "commands/response/GameStartedRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "objects/TableRecords.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace r = table_replies;

void GameStartedRespCmd::execute() {
    const Json& m = event().message;
    const auto starter = r::seat(m, "starterPos");
    const auto gosterge = json::integer(m, "gosterge");
    if (!starter || !gosterge || *gosterge < 0 || *gosterge > 103) {
        RLogger("GameStartedRespCmd").error("Deal dropped, bad starter or indicator: " + m.dump());
        return;
    }
    SoundManager::instance().playSound(SoundList::GAME_STARTED);
    inject<GameManager>().gameStarted(*starter, static_cast<int>(*gosterge),
                                      TableRecords::tileIds(json::array(m, "deck")), r::whole(m, "turnCount"),
                                      r::whole(m, "currentTurn"), json::text(m, "uGameId", ""));
}

}  // namespace okey
