#include "commands/response/PlayerLeftRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "utils/log/RLogger.h"

namespace okey {

void PlayerLeftRespCmd::execute() {
    const Json& m = event().message;
    // Without a seat nobody can be told apart: a seat must never default to one that is taken.
    const auto seat = table_replies::seat(m, "pos", true);
    if (!seat) {
        RLogger("PlayerLeftRespCmd").error("Leave push dropped, bad seat: " + m.dump());
        return;
    }
    auto& game = inject<GameManager>();
    if (*seat == -1) game.removeFromSpectators(json::text(m, "uid", ""));
    else game.playerLeft(*seat, json::text(m, "ownerUid", ""));
}

}  // namespace okey
