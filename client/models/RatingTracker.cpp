#include "models/RatingTracker.h"

#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "models/UserInfo.h"
#include "platform/services/ServiceError.h"
#include "utils/log/RLogger.h"

namespace okey {

using platform::services::RatingDialog;
using platform::services::ServiceError;

RatingDialog* RatingTracker::kit() {
    return injector_.has<RatingDialog>() ? &injector_.get<RatingDialog>() : nullptr;
}

platform::services::RatingTexts RatingTracker::texts(const std::string& message) {
    return {TITLE, message, RATE_LABEL, LATER_LABEL, NEVER_LABEL};
}

void RatingTracker::init(int rating) {
    myRating_ = rating;  // canRate waits for a rating the server confirms
    if (setUpDone_) return;
    RatingDialog* k = kit();
    if (!k || !k->isSupported()) return;
    const std::string message = UserInfo::platform == Platforms::ANDROID ? ANDROID_MESSAGE : IOS_MESSAGE;
    try {
        k->create(AppConstants::APPLE_ID, texts(message), 0, 0, 0);
        k->setAutoPrompt(false);
        setUpOk_ = true;
    } catch (const ServiceError& e) {
        RLogger::trace(std::string("Rating kit set-up failed: ") + e.what());
    }
    ready_ = true;
    setUpDone_ = true;
}

void RatingTracker::setMyRating(int rating) {
    myRating_ = rating;
    canRate_ = false;
    RatingDialog* k = kit();
    if (!setUpOk_ || !k || rating <= 3) return;
    try {
        canRate_ = !k->ratedThisVersion() && k->conditionsMet();
    } catch (const ServiceError& e) {
        RLogger::trace(std::string("Rating kit failed: ") + e.what());
    }
}

void RatingTracker::offerStoreRating(const std::string& message) {
    RatingDialog* k = kit();
    if (!ready_ || !k) return;
    try {
        if (k->conditionsMet()) k->showPrompt(texts(message));
    } catch (const ServiceError& e) {
        RLogger::trace(std::string("Rating prompt failed: ") + e.what());
    }
}

}  // namespace okey
