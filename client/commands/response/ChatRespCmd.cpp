/*
 * Sorts a chat reply by its result: 0 files the line with ChatManager, 1 asks the player to write
 * less often, and the rest is only logged. A line is cleaned and masked before the tests that may
 * drop it, so a dropped line reaches neither the chat nor the ban check.
 */
#include "commands/response/ChatRespCmd.h"

#include <string>

#include "events/PostEvent.h"
#include "models/ChatManager.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "objects/Seat.h"
#include "models/ChatUtils.h"
#include "utils/TextUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {
const RLogger logger("ChatRespCmd");
}

void ChatRespCmd::execute() {
    const auto result = event().as<ChatMsg>().result;
    if (result == 0) {
        line();
    } else if (result == 1) {
        PostEvent e(PostEvent::SYSTEM_MESSAGE, std::string("Lütfen bu kadar sık mesaj atmayınız."));
        dispatch(e);
    } else {
        // A missing result equals neither 0 nor 1, so it lands here and is logged as "null".
        logger.error("Unknown result code in chat." + (result ? std::to_string(*result) : std::string("null")));
    }
}

void ChatRespCmd::line() {
    const auto& msg = event().as<ChatMsg>();
    // Line breaks inside the line become blanks: a received line never starts a line of its own.
    const std::string cut = ChatUtils::cut(TextUtils::oneLine(ChatUtils::trim(msg.text)));
    const std::string text = ChatUtils::filterBadWords(cut);
    const bool offence = ChatUtils::hasArgo(text) && text != cut;
    if (ChatUtils::saleControl(text) || ChatUtils::numberControl(text) || text.empty()) return;

    ChatMessage m;
    m.senderPos = -1;
    // A missing seat, -1 and an out-of-range seat all end as -1 and get the spectator prefix; only
    // the last is logged.
    if (const auto& pos = msg.senderPos) {
        if (Seat::valid(*pos)) m.senderPos = static_cast<std::int32_t>(*pos);
        else if (*pos != -1) logger.warn("Seat out of range in chat: " + std::to_string(*pos));
    }
    m.senderName = TextUtils::oneLine(msg.senderName);
    if (m.senderPos == -1) m.senderName = "(Seyirci) " + m.senderName;
    m.senderUID = msg.senderUid;
    m.text = text;

    ChatManager& chat = inject<ChatManager>();
    // Without the empty test, a line with no sender uid would match a player whose own id is not
    // set.
    if (offence && !UserInfo::fbId.empty() && m.senderUID == UserInfo::fbId &&
        chat.argoSaid() >= ChatManager::MAX_ARGO_BEFORE_BAN)
        inject<ServiceManager>().autoBanArgo(12);
    chat.newMessage(m);
}

}  // namespace okey
