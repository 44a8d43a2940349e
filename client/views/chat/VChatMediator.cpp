/*
 * Ties the chat view to the chat model and the service while the overlay is open.
 */
#include "views/chat/VChatMediator.h"

#include "events/PostEvent.h"
#include "models/ChatManager.h"
#include "models/ServiceManager.h"

namespace okey {

void VChatMediator::onRegister() {
    auto& chat = inject<ChatManager>();
    view().onRegister(chat.cleanHistory(), chat.lastWritten());
    // The request to empty the log is used up by one opening.
    chat.setCleanHistory(false);
    connect(view().sendSignal, [this](const std::string& text) { inject<ServiceManager>().chat(text); });
    listenAs<PostEvent>(PostEvent::CHAT_MESSAGE, [this](PostEvent& e) {
        if (const auto* message = e.payload<ChatMessage>()) view().newMessage(*message);
    });
    // System messages show only as the table's alerts.
    listen(PostEvent::SYSTEM_MESSAGE, [](platform::mvc::Event&) {});
    listen(PostEvent::RESTARTING_APP, [this](platform::mvc::Event&) { view().clearFields(); });
    chat.setOpen(true);
    // Comes after the view's onRegister(), which builds the log these lines go into.
    view().showUnread(chat.getUnreadMessages());
}

void VChatMediator::onRemove() {
    auto& chat = inject<ChatManager>();
    // Read before the view's onRemove() empties the input.
    chat.setLastWritten(view().getLastWritten());
    chat.setOpen(false);
    view().onRemove();
}

}  // namespace okey
