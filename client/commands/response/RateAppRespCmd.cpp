#include "commands/response/RateAppRespCmd.h"

#include <climits>

#include "models/RatingTracker.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void RateAppRespCmd::execute() {
    const Json& m = event().message;
    if (json::integer(m, "result") != 0) return;
    const auto rating = json::integer(m, "r");
    if (!rating || *rating < INT_MIN || *rating > INT_MAX) {
        RLogger("RateAppRespCmd").warn("Rating answer without a rating: " + m.dump());
        return;
    }
    inject<RatingTracker>().setMyRating(static_cast<int>(*rating));
}

}  // namespace okey
