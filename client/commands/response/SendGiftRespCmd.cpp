#include "commands/response/SendGiftRespCmd.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/GiftSent.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"
#include "utils/TextUtils.h"

namespace okey {

void SendGiftRespCmd::execute() {
    const auto& msg = event().message;
    if (json::integer(msg, "result") != 0) return;
    GiftSent gift{json::integer(msg, "giftId", 0), UserInfo::fbId, TextUtils::idText(msg, "uid"),
                  json::text(msg, "senderName", ""), json::text(msg, "receiverName", ""),
                  json::text(msg, "giftName", "")};
    PostEvent e(PostEvent::GIFT_SENT, gift);
    dispatch(e);
    SoundManager::skipGetChips = true;
    inject<ServiceManager>().getChips();
    SoundManager::instance().playSound(SoundList::SEND_GIFT);
}

}  // namespace okey
