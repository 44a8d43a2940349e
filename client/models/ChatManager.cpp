#include "models/ChatManager.h"

#include "events/PostEvent.h"
#include "platform/mvc/EventBus.h"
#include "models/ChatUtils.h"
#include "utils/TextUtils.h"

namespace okey {

void ChatManager::newMessage(const ChatMessage& message) {
    // Names and lines come from other players: a line break in either would forge a transcript
    // line of someone else, and the transcript is a complaint's evidence.
    gameHistory_ += TextUtils::oneLine(message.senderName) + "(" + TextUtils::oneLine(message.senderUID) +
                    "): " + TextUtils::oneLine(message.text) + "\n";
    if (ChatUtils::isMuted(message.senderUID)) return;
    if (!isOpen_) unread_.push_back(message);
    PostEvent e(PostEvent::CHAT_MESSAGE, message);
    injector_.get<platform::mvc::EventBus>().dispatch(e);
}

std::vector<ChatMessage> ChatManager::getUnreadMessages() {
    std::vector<ChatMessage> out;
    out.swap(unread_);
    return out;
}

}  // namespace okey
