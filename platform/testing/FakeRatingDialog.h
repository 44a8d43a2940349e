/*
 * Stands in for a rating kit without showing anything. Questions are answered from flags, and
 * set-up calls and prompts are stored for the test to read. There is no loop here, so the effects
 * are in place when a call returns. A call scripted to fail is logged but changes none of the
 * stored values.
 */
#pragma once
// A scripted rating kit: flags, and a log of its set-up and prompts.
#include <optional>

#include "platform/services/RatingDialog.h"
#include "platform/testing/FakeService.h"

namespace platform::testing {

class FakeRatingDialog final : public services::RatingDialog, public FakeService {
public:
    bool isSupported() override { return ask("isSupported", supported); }
    services::ServiceFailure create(const std::string& id, const services::RatingTexts& texts, int a, int b,
                                    int c) override {
        // Capturing by reference is fine because run() calls this before create() returns.
        return run("create", [&] {
            storeId = id;
            createdWith = texts;
            numbers = {a, b, c};
        });
    }
    services::ServiceFailure setAutoPrompt(bool on) override {
        return run("setAutoPrompt", [&] { autoPrompt = on; });
    }
    bool ratedThisVersion() override { return ask("ratedThisVersion", rated); }
    // Only a scripted answer: showPrompt() does not consult it and records a prompt either way.
    bool conditionsMet() override { return ask("conditionsMet", conditions); }
    services::ServiceFailure showPrompt(const services::RatingTexts& texts) override {
        return run("showPrompt", [&] { prompts.push_back(texts); });
    }

    bool supported = true;
    bool rated = false;
    bool conditions = true;

    std::string storeId;
    std::optional<services::RatingTexts> createdWith;
    std::vector<int> numbers;
    // Empty until setAutoPrompt() is accepted, which tells "not called" from "turned off".
    std::optional<bool> autoPrompt;
    std::vector<services::RatingTexts> prompts;
};

}  // namespace platform::testing
