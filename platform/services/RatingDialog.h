#pragma once
// The store's own rating dialog through a rating kit. create(), setAutoPrompt() and showPrompt()
// may fail on a device and return the error; a question that fails reads as no. The player's
// choice in the dialog is the kit's business.
#include <string>
#include "platform/services/ServiceError.h"

namespace platform::services {

struct RatingTexts {
    std::string title, message, rate, later, never;
};

class RatingDialog {
public:
    virtual ~RatingDialog() = default;

    virtual bool isSupported() = 0;
    virtual ServiceFailure create(const std::string& storeId, const RatingTexts& texts, int a, int b, int c) = 0;
    virtual ServiceFailure setAutoPrompt(bool on) = 0;
    virtual bool ratedThisVersion() = 0;
    virtual bool conditionsMet() = 0;
    virtual ServiceFailure showPrompt(const RatingTexts& texts) = 0;
};

}  // namespace platform::services
