#include "commands/response/ThrowTileRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"

namespace okey {

void ThrowTileRespCmd::execute() {
    const auto result = table_replies::result(event().message);
    if (result == 0 || result == 1004) inject<GameManager>().tileThrow(event().message);
}

}  // namespace okey
