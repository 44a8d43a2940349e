/*
 * Turns the rating kit's calls into log lines and reports success for both.
 */
#include "platform/services/LinuxRatingDialog.h"

#include "platform/core/Log.h"

namespace platform::services {

// Only the store id is used; the texts and the three numbers are ignored.
ServiceFailure LinuxRatingDialog::create(const std::string& storeId, const RatingTexts&, int, int, int) {
    core::logInfo("Rating kit set up for store id " + storeId);
    return {};
}

ServiceFailure LinuxRatingDialog::showPrompt(const RatingTexts& texts) {
    core::logInfo("Store rating prompt: " + texts.title + " / " + texts.message + " [" + texts.rate + " | " +
                  texts.later + " | " + texts.never + "]");
    return {};
}

}  // namespace platform::services
