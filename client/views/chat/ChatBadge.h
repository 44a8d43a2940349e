#pragma once
// The unread count beside the table's chat button: hidden until a line waits, at most "99".
// Only the chat button empties and hides it.
//
// How the table uses it: the table view makes one, untouchable and hidden, and places it on the
// chat button's corner in its buttons layer. Its hasUnread(count) calls `badge->hasUnread(count)`
// (the table mediator passes getUnreadCount() of ChatManager after each "chatMessage" whose
// sender is not muted); the chat button calls `badge->clear()` before opening the view "chat".
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace okey {

class ChatBadge : public platform::display::Sprite {
public:
    static constexpr int MAX_SHOWN = 99;

    ChatBadge();
    ~ChatBadge() override;

    // A count above 0 shows the badge with the count; 0 or less changes nothing.
    void hasUnread(long long count);
    void clear();

    const platform::display::TextField& countField() const { return *count_; }
    std::string_view kind() const override { return "ChatBadge"; }

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> count_;
};

}  // namespace okey
