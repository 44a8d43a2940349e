#include "commands/response/PlayerSitRespCmd.h"

#include "models/GameManager.h"
#include "net/JsonRead.h"

namespace okey {

void PlayerSitRespCmd::execute() {
    if (const Json* player = json::object(event().message, "player")) inject<GameManager>().playerSit(*player);
}

}  // namespace okey
