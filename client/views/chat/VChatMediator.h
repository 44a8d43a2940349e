#pragma once
#include "platform/mvc/Mediator.h"
#include "views/chat/VChat.h"

namespace okey {

// Opens the overlay with what the chat model kept (the text left unsent, whether to empty the
// log), shows the lines that waited and then each new one, and sends the player's lines.
class VChatMediator : public platform::mvc::MediatorFor<VChat> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
