#include "commands/response/GostergeRespCmd.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"

namespace okey {

void GostergeRespCmd::execute() {
    const auto& m = event().as<GostergeMsg>();
    if (m.result != 0 || !m.info) return;  // a bad seat is logged where it was read
    if (m.info->rewardGiven) inject<ServiceManager>().getChips();
    PostEvent e(PostEvent::SHOW_GOSTERGE, *m.info);
    dispatch(e);
}

}  // namespace okey
