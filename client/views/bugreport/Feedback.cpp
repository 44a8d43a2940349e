/*
 * Stateless rules that carry a feedback text from the raw input to the server. A form trims its
 * text, lets refuseEmpty stop it if nothing is left, then calls send, whose result decides which
 * of the two closing dialogs to show.
 */
#include "views/bugreport/Feedback.h"

#include "models/ServiceManager.h"
#include "utils/UIUtils.h"
#include "utils/log/LogTracker.h"

namespace okey {

std::string Feedback::trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    // Both positions are inclusive, hence the + 1: " ab " gives first 1 and last 2, so two
    // characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

bool Feedback::refuseEmpty(const std::string& trimmedMessage) {
    // Tests for length only, so untrimmed blanks would pass as a message.
    if (!trimmedMessage.empty()) return false;
    UIUtils::showDialog(MISSING_TITLE, MISSING_MESSAGE);
    return true;
}

std::string Feedback::feedbackMessage(const std::string& message) {
    return message + "\n\n" + LogTracker::instance().getDump();
}

bool Feedback::send(ServiceManager& service, bool connected, const std::string& email, const std::string& message) {
    if (!connected) return false;
    service.sendFeedback(email, feedbackMessage(message));
    return true;
}

void Feedback::showThanks() { UIUtils::showDialog(THANKS_TITLE, THANKS_MESSAGE); }

void Feedback::showNotSent() { UIUtils::showDialog(NOT_SENT_TITLE, NOT_SENT_MESSAGE); }

}  // namespace okey
