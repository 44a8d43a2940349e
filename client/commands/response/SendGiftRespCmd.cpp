/*
 * Announces the player's own gift once the server accepts it, then asks for the new chip count.
 */
#include "commands/response/SendGiftRespCmd.h"

#include "events/PostEvent.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "objects/GiftSent.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"

namespace okey {

void SendGiftRespCmd::execute() {
    const auto& msg = event().as<SendGiftMsg>();
    if (msg.result != 0) return;
    GiftSent gift = msg.gift;
    gift.senderUID = UserInfo::fbId;
    PostEvent e(PostEvent::GIFT_SENT, gift);
    dispatch(e);
    // Set before the request so that the chips reply plays no coin sound; that reply clears it
    // again.
    SoundManager::skipGetChips = true;
    inject<ServiceManager>().getChips();
    SoundManager::instance().playSound(SoundList::SEND_GIFT);
}

}  // namespace okey
