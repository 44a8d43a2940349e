#pragma once
// The friend feed push ("friendFeed"): a friend opened a table. The item goes to the banner,
// which opens with it or queues it.
#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

struct FeedItem;

class FriendFeedRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;

    // Opens the banner with the item, or hands it to the open banner's queue.
    static void handOn(const FeedItem& item, platform::mvc::EventBus& bus);
};

}  // namespace okey
