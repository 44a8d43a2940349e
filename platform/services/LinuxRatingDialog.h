#pragma once
// A desktop stand-in for the store-rating kit: flags from settings, the prompt as a trace line.
#include "platform/services/RatingDialog.h"

namespace platform::services {

struct RatingDialogConfig {
    bool supported = true;
    bool ratedThisVersion = false;
    bool conditionsMet = true;
};

class LinuxRatingDialog final : public RatingDialog {
public:
    explicit LinuxRatingDialog(RatingDialogConfig config) : config_(config) {}

    bool isSupported() override { return config_.supported; }
    ServiceFailure create(const std::string& storeId, const RatingTexts& texts, int a, int b, int c) override;
    ServiceFailure setAutoPrompt(bool) override { return {}; }
    bool ratedThisVersion() override { return config_.ratedThisVersion; }
    bool conditionsMet() override { return config_.conditionsMet; }
    ServiceFailure showPrompt(const RatingTexts& texts) override;

private:
    RatingDialogConfig config_;
};

}  // namespace platform::services
