#pragma once
// A scripted rating kit: flags, and a log of its set-up and prompts.
#include <optional>

#include "platform/services/RatingDialog.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeRatingDialog final : public services::RatingDialog, public FakeService {
public:
    bool isSupported() override { enter("isSupported"); return supported; }
    void create(const std::string& id, const services::RatingTexts& texts, int a, int b, int c) override {
        enter("create");
        storeId = id;
        createdWith = texts;
        numbers = {a, b, c};
    }
    void setAutoPrompt(bool on) override { enter("setAutoPrompt"); autoPrompt = on; }
    bool ratedThisVersion() override { enter("ratedThisVersion"); return rated; }
    bool conditionsMet() override { enter("conditionsMet"); return conditions; }
    void showPrompt(const services::RatingTexts& texts) override { enter("showPrompt"); prompts.push_back(texts); }

    bool supported = true;
    bool rated = false;
    bool conditions = true;

    std::string storeId;
    std::optional<services::RatingTexts> createdWith;
    std::vector<int> numbers;
    std::optional<bool> autoPrompt;
    std::vector<services::RatingTexts> prompts;
};

}  // namespace platform::testing
