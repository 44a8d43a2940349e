#pragma once
// The bug-report popup over the table: a message, an optional e-mail address and a send button.
// It sends the message with the client's log to the game's administrators.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class Quad;
class Scale9Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
class TextInput;
}  // namespace platform::ui

namespace okey {

class VBugReport : public View {
public:
    platform::core::Signal<std::string, std::string> sendBugReportSignal;  // e-mail, message

    // Builds on the first call only.
    void onRegister();
    void onRemove();
    // The report went out: the player is thanked and the popup closes.
    void reportSent();

    platform::ui::TextInput& messageInput() const { return *message_; }
    platform::ui::TextInput& emailInput() const { return *email_; }

    std::string_view kind() const override { return "VBugReport"; }

private:
    void build();
    void sendPressed();
    void close();

    bool built_ = false;
    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Scale9Image> panel_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::ui::Button> close_, send_;
    std::shared_ptr<platform::ui::TextInput> message_, email_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
