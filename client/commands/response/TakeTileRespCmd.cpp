#include "commands/response/TakeTileRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "utils/log/RLogger.h"

namespace okey {

void TakeTileRespCmd::execute() {
    const Json& m = event().message;
    const auto result = table_replies::result(m);
    if (result == 0) {
        inject<GameManager>().tileTake(m);
    } else if (result != 1 && result != 1001 && result != 1002) {
        const Json* msg = json::field(m, "msg");
        RLogger("TakeTileRespCmd").error("onGameTakeTile | resultCode: " + table_replies::resultText(m) +
                                         " msg: " + (msg ? (msg->is_string() ? msg->get<std::string>() : msg->dump())
                                                         : std::string("null")));
    }
}

}  // namespace okey
