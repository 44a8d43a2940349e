#include "commands/response/RecvGiftRespCmd.h"

#include "events/PostEvent.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/GiftSent.h"
#include "utils/TextUtils.h"

namespace okey {

void RecvGiftRespCmd::execute() {
    const auto& msg = event().message;
    GiftSent gift{json::integer(msg, "giftId", 0), TextUtils::idText(msg, "senderUid"),
                  TextUtils::idText(msg, "receiverUid"), json::text(msg, "senderName", ""),
                  json::text(msg, "receiverName", ""), json::text(msg, "giftName", "")};
    // The player's own gift: the reply has done the work.
    if (!UserInfo::fbId.empty() && gift.senderUID == UserInfo::fbId) return;
    PostEvent e(PostEvent::GIFT_SENT, gift);
    dispatch(e);
}

}  // namespace okey
