#include "commands/response/RecvGiftRespCmd.h"

#include "events/PostEvent.h"
#include "models/GameManager.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/GiftSent.h"
#include "utils/GiftingUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {
const RLogger logger("RecvGiftRespCmd");
}

void RecvGiftRespCmd::execute() {
    const auto& msg = event().message;
    GiftSent gift{json::integer(msg, "giftId", 0),     json::idText(msg, "senderUid"),
                  json::idText(msg, "receiverUid"),    json::text(msg, "senderName", ""),
                  json::text(msg, "receiverName", ""), json::text(msg, "giftName", "")};
    // The player's own gift: the reply has done the work.
    if (!UserInfo::fbId.empty() && gift.senderUID == UserInfo::fbId) return;
    // The sender pays on every device at the table, not only on its own. A gift the catalogue
    // lacks has no known price: nobody is charged, the announcement still goes out.
    if (GiftingUtils::instance().getGift(gift.giftId))
        inject<GameManager>().updatePlayersChips(gift.senderUID, -GiftingUtils::instance().getGiftCost(gift.giftId));
    else logger.warn("Unknown gift id: " + std::to_string(gift.giftId));
    PostEvent e(PostEvent::GIFT_SENT, gift);
    dispatch(e);
}

}  // namespace okey
