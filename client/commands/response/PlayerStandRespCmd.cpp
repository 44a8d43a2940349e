#include "commands/response/PlayerStandRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "utils/log/RLogger.h"

namespace okey {

void PlayerStandRespCmd::execute() {
    const Json& m = event().message;
    if (!json::has(m, "from") || !json::has(m, "ownerUid")) return;
    const auto seat = table_replies::seat(m, "from");
    const auto owner = json::text(m, "ownerUid");
    if (!seat || !owner) {
        RLogger("PlayerStandRespCmd").error("Stand push dropped, bad seat or owner: " + m.dump());
        return;
    }
    inject<GameManager>().playerStand(*seat, *owner);
}

}  // namespace okey
