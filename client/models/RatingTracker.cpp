/*
 * Sets up the store-rating kit and decides from the confirmed rating and the kit's answers whether
 * its dialog may be offered. init has to come first: setMyRating needs setUpOk_ before it can
 * allow a rating, and offerStoreRating needs ready_.
 */
#include "models/RatingTracker.h"

#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "models/UserInfo.h"
#include "platform/services/ServiceError.h"
#include "utils/log/RLogger.h"

namespace okey {

using platform::services::RatingDialog;
using platform::services::ServiceFailure;

RatingDialog* RatingTracker::kit() { return injector_.has<RatingDialog>() ? &injector_.get<RatingDialog>() : nullptr; }

platform::services::RatingTexts RatingTracker::texts(const std::string& message) {
    return {TITLE, message, RATE_LABEL, LATER_LABEL, NEVER_LABEL};
}

void RatingTracker::init(int rating) {
    myRating_ = rating;  // canRate waits for a rating the server confirms
    if (setUpDone_) return;
    RatingDialog* k = kit();
    // Returning before setUpDone_ is set lets a later sign-in try again when the kit is absent or
    // unsupported.
    if (!k || !k->isSupported()) return;
    const std::string message = UserInfo::platform == Platforms::ANDROID ? ANDROID_MESSAGE : IOS_MESSAGE;
    ServiceFailure failed = k->create(AppConstants::APPLE_ID, texts(message), 0, 0, 0);
    if (!failed) failed = k->setAutoPrompt(false);
    if (failed) RLogger::trace(std::string("Rating kit set-up failed: ") + failed->what());
    else setUpOk_ = true;
    ready_ = true;
    // Set even after a failed set-up, so create is not repeated; setUpOk_ alone tells setMyRating
    // that it worked.
    setUpDone_ = true;
}

void RatingTracker::setMyRating(int rating) {
    myRating_ = rating;
    // Cleared first so that the early return below means no: a 3 stops there, while a 4 goes on to
    // ask the kit.
    canRate_ = false;
    RatingDialog* k = kit();
    if (!setUpOk_ || !k || rating <= 3) return;
    // A kit that cannot answer reads as "no".
    canRate_ = !k->ratedThisVersion() && k->conditionsMet();
}

void RatingTracker::offerStoreRating(const std::string& message) {
    RatingDialog* k = kit();
    if (!ready_ || !k) return;
    if (!k->conditionsMet()) return;
    if (auto failed = k->showPrompt(texts(message)))
        RLogger::trace(std::string("Rating prompt failed: ") + failed->what());
}

}  // namespace okey
