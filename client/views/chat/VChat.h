#pragma once
// The table chat overlay over the upper half of the table: the log of received lines, a one-line
// input and the ready phrases, with a close button. Built on its first opening and kept for the
// run, so the log keeps its lines between openings until something empties it. Nothing is
// shown on sending: the player's own line appears when the server relays it back.
//
// The table opens it as the view "chat" (popup layer) from its chat button, after clearing its
// ChatBadge; it closes it without animation on "myTurn" and when the table screen closes.
#include <memory>
#include <string>
#include <vector>

#include "constants/UIConstants.h"
#include "objects/ChatMessage.h"
#include "platform/core/Signal.h"
#include "platform/ui/List.h"
#include "ui/View.h"

namespace platform::display {
class Quad;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
class ScrollText;
class TextInput;
}  // namespace platform::ui

namespace okey {

class VChat : public View {
public:
    static constexpr double SLIDE_IN_TIME = 0.3;
    static constexpr double SLIDE_OUT_TIME = 0.2;
    static constexpr float SLIDE_DISTANCE = 320;  // design units
    static constexpr std::size_t MAX_UNREAD_SHOWN = 10;
    static constexpr const char* PROMPT = "Mesajınızı Girin";

    VChat();
    ~VChat() override;

    // Builds on first use, fills the input with lastWritten, empties the log when asked, and
    // slides in.
    void onRegister(bool cleanLog, const std::string& lastWritten);
    // Hides the keyboard and empties the input.
    void onRemove();

    void newMessage(const ChatMessage& message);
    // The last MAX_UNREAD_SHOWN of the list, oldest first.
    void showUnread(const std::vector<ChatMessage>& messages);
    void clearFields();
    std::string getLastWritten() const;

    // One line the player sends.
    platform::core::Signal<std::string> sendSignal;

    // The log's markup for one line: the name in bold, ": ", the text, a line break; both
    // escaped, so they always show as the characters they hold.
    static std::string logLine(const ChatMessage& message);

    // For tests and tools.
    platform::ui::ScrollText* log() const { return log_.get(); }
    platform::ui::TextInput* input() const { return input_.get(); }
    platform::ui::List<UIConstants::Message>* phrases() const { return phrases_.get(); }
    platform::ui::Button* closeButton() const { return close_.get(); }

    std::string_view kind() const override { return "VChat"; }

private:
    void build();
    void place();
    void slideIn();
    void slideOut();
    void returnPressed();
    void phraseChosen();

    std::shared_ptr<platform::display::Quad> background_, line_;
    std::shared_ptr<platform::ui::ScrollText> log_;
    std::shared_ptr<platform::ui::TextInput> input_;
    std::shared_ptr<platform::ui::List<UIConstants::Message>> phrases_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::Tween> slide_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
