#include "commands/response/GostergeRespCmd.h"

#include "commands/response/TableReplies.h"
#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "objects/GostergeInfo.h"
#include "utils/log/RLogger.h"

namespace okey {

void GostergeRespCmd::execute() {
    const Json& m = event().message;
    if (table_replies::result(m) != 0) return;
    const auto seat = table_replies::seat(m, "pos");
    if (!seat) {
        RLogger("GostergeRespCmd").error("Indicator reply dropped, bad seat: " + m.dump());
        return;
    }
    GostergeInfo info;
    info.winner = *seat;
    // The key's presence marks a reward; an explicit false is still no reward.
    const Json* given = json::field(m, "rewardGiven");
    if (given && !(given->is_boolean() && !given->get<bool>())) {
        info.rewardGiven = true;
        info.reward = json::number(m, "reward", 0);
        inject<ServiceManager>().getChips();
    }
    PostEvent e(PostEvent::SHOW_GOSTERGE, info);
    dispatch(e);
}

}  // namespace okey
