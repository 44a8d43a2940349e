#include "commands/response/PlayerCameRespCmd.h"

#include "models/GameManager.h"
#include "net/JsonRead.h"

namespace okey {

void PlayerCameRespCmd::execute() {
    if (const Json* player = json::object(event().message, "player")) inject<GameManager>().playerCame(*player);
}

}  // namespace okey
