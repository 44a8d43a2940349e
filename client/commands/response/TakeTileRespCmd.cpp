/*
 * Applies a successful take to GameManager; of the failures, only unexpected ones are logged.
 */
#include "commands/response/TakeTileRespCmd.h"

#include "constants/Results.h"
#include "models/GameManager.h"
#include "utils/log/RLogger.h"

namespace okey {

void TakeTileRespCmd::execute() {
    const auto m = event().take<TakeTileMsg>();  // its one reader
    const auto result = m.result;
    if (result == Results::SUCCESS) {
        if (m.take) inject<GameManager>().tileTake(*m.take);
    } else if (result != 1 && result != 1001 && result != 1002) {
        // Results 1, 1001 and 1002 are passed over quietly. A missing result equals none of them,
        // so it is logged as null.
        RLogger("TakeTileRespCmd")
            .error("onGameTakeTile | resultCode: " + (result ? std::to_string(*result) : std::string("null")) +
                   " msg: " + m.msg);
    }
}

}  // namespace okey
