#include "commands/response/DoubleRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"

namespace okey {

void DoubleRespCmd::execute() {
    const Json& m = event().message;
    if (table_replies::result(m) != 0) return;
    if (auto seat = table_replies::seat(m, "pos")) inject<GameManager>().goDouble(*seat);
}

}  // namespace okey
