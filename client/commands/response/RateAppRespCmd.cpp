/*
 * Stores the player's rating once the server has accepted it. Other results end silently; a
 * success without a rating is logged.
 */
#include "commands/response/RateAppRespCmd.h"

#include "models/RatingTracker.h"
#include "utils/log/RLogger.h"

namespace okey {

void RateAppRespCmd::execute() {
    const auto& m = event().as<RateAppMsg>();
    if (m.result != 0) return;
    if (!m.rating) {
        RLogger("RateAppRespCmd").warn("Rating answer without a rating: " + event().message.dump());
        return;
    }
    inject<RatingTracker>().setMyRating(*m.rating);
}

}  // namespace okey
