#include "commands/response/FriendFeedRespCmd.h"

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "net/JsonRead.h"
#include "objects/FeedItem.h"
#include "platform/mvc/EventBus.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {
const RLogger logger("FriendFeedRespCmd");
}

void FriendFeedRespCmd::execute() {
    const auto& msg = event().message;
    const auto type = json::integer(msg, "type");
    if (!type || json::number(msg, "type") != static_cast<double>(*type)) {
        logger.warn("Friend feed without a whole type; dropped.");
        return;
    }
    // A first game, a streak or an opened chest is never shown: the banner would close on it and
    // drop the items waiting behind it, so they stop here.
    if (*type != FriendFeedTypes::GAME_CREATED) return;
    std::string uid = json::idText(msg, "uid");
    if (uid.empty()) {
        logger.warn("Friend feed without a uid; dropped.");
        return;
    }
    std::string name = FeedItem::oneLineName(json::text(msg, "name", ""));
    std::string text = name + " yeni oyun açtı.";
    FeedItem item;
    item.type = FriendFeedTypes::GAME_CREATED;
    item.uid = std::move(uid);
    item.name = std::move(name);
    item.text = std::move(text);
    handOn(item, bus());
}

void FriendFeedRespCmd::handOn(const FeedItem& item, platform::mvc::EventBus& bus) {
    ViewManager& vm = ViewManager::instance();
    if (!vm.isOpen(ViewKeys::FRIEND_NOTIF)) {
        vm.openView(ViewKeys::FRIEND_NOTIF, item);
        return;
    }
    PostEvent e(PostEvent::FRIEND_FEED_CAME, item);
    bus.dispatch(e);
}

}  // namespace okey
