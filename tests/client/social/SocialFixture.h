#pragma once
// The lobby and social models on a real bus, injector and router over a recording socket, with
// the reply commands mapped as the app maps them. Screens are stand-ins that record what they
// were opened with; sounds go to a fake; post events of interest are recorded.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/response/AddFriendRespCmd.h"
#include "commands/response/ChatRespCmd.h"
#include "commands/response/DeleteFriendRespCmd.h"
#include "commands/response/FriendRequestRespCmd.h"
#include "commands/response/GetGamesRespCmd.h"
#include "commands/response/JoinRoomRespCmd.h"
#include "commands/response/PlayerStatusRespCmd.h"
#include "commands/response/RecvGiftRespCmd.h"
#include "commands/response/SendGiftRespCmd.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "models/ChatManager.h"
#include "models/Lobby.h"
#include "models/UserFriends.h"
#include "models/UserInfo.h"
#include "objects/DialogParams.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/Harness.h"
#include "support/NetFixture.h"
#include "utils/BlacklistUtils.h"
#include "models/ChatUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/FriendUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/SettingUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace okey::testing {

using Json = nlohmann::ordered_json;

// A screen that keeps every set of params it was opened with.
class StandInView : public View {
public:
    void setParams(std::any params) override {
        // An opening without params leaves no entry, so opened.size() can be lower than the number
        // of openings. The copy has to be taken before the move below empties the argument.
        if (params.has_value()) opened.push_back(params);
        View::setParams(std::move(params));
    }
    std::vector<std::any> opened;
};

class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& in = net.injector;
        // Mapped as singletons so that the instance a command changes is the one lobby(),
        // friends() and chat() return.
        in.mapSingleton<Lobby>();
        in.mapSingleton<UserFriends>();
        in.mapSingleton<ChatManager>();
        auto& c = net.commands;
        c.map<JoinRoomRespCmd>(std::string(ServerResponse::JOIN_ROOM));
        c.map<GetGamesRespCmd>(std::string(ServerResponse::GET_GAMES));
        c.map<ChatRespCmd>(std::string(ServerResponse::GAME_CHAT));
        c.map<RecvGiftRespCmd>(std::string(ServerResponse::RECV_GIFT));
        c.map<SendGiftRespCmd>(std::string(ServerResponse::SEND_GIFT));
        c.map<PlayerStatusRespCmd>(std::string(ServerResponse::PLAYER_STATUS_CHANGED));
        c.map<FriendRequestRespCmd>(std::string(ServerResponse::FRIEND_REQUEST));
        c.map<AddFriendRespCmd>(std::string(ServerResponse::ADD_FRIEND));
        c.map<DeleteFriendRespCmd>(std::string(ServerResponse::DELETE_FRIEND));

        root = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(root);
        ViewManager::instance().init(root);
        for (const char* key :
             {ViewKeys::DIALOG, ViewKeys::BUY_CHIPS, ViewKeys::FRIEND_REQUEST, ViewKeys::FRIEND_NOTIF})
            ViewManager::instance().mapViewClass<StandInView>(key);

        // Payloads are filed under their event type: the order is kept within a type, but not
        // between two types.
        for (const char* type : {PostEvent::JOINED_ROOM, PostEvent::GAMES_FETCHED, PostEvent::CHAT_MESSAGE,
                                 PostEvent::SYSTEM_MESSAGE, PostEvent::GIFT_SENT, PostEvent::FRIEND_STATUS_CHANGED,
                                 PostEvent::FRIEND_LIST_UPDATED, PostEvent::FRIEND_FEED_CAME})
            listeners +=
                net.bus.listenAs<PostEvent>(type, [this](PostEvent& e) { posted[e.type()].push_back(e.args); });

        sound.known = {SoundList::FRIEND_NOTIF, SoundList::SEND_GIFT};
        SoundManager::instance().setServices(&sound, &host);
        // Sounds need both a mask with the sounds bit and an active app, so these two lines are
        // what lets the sound expectations work.
        SettingUtils::instance().update(15);
        UserInfo::appActive = true;
        // The player's own uid. Messages that name "100" as the sender count as the player's own
        // echo.
        UserInfo::fbId = "100";
        UserInfo::userName = "Deniz A.";
        // Comes last, so commands and listeners are in place before the connection is up.
        net.connect();
    }

    void TearDown() override { resetProcessState(); }

    // One message from the server, through the router.
    void receive(Json message) { net.router().redirect(message); }
    std::vector<Json> sent() const { return net.socket->messages(); }
    // Looks up with find() because the method is const and a type that was never posted must give
    // 0.
    std::size_t count(const char* type) const {
        auto it = posted.find(type);
        return it == posted.end() ? 0 : it->second.size();
    }
    // Gives the latest payload of a type. It throws if none was posted or if the payload holds
    // something other than T, so assert count() first.
    template <typename T>
    T last(const char* type) const {
        return std::get<T>(posted.at(type).back());
    }

    // The cast is unchecked and the pointer is dereferenced at once: the key must be one that
    // SetUp() maps to StandInView.
    StandInView& screen(const char* key) {
        return *std::static_pointer_cast<StandInView>(ViewManager::instance().getView(key));
    }
    std::vector<DialogParams> dialogs() {
        std::vector<DialogParams> out;
        // The any_cast throws when an opening carried anything but DialogParams, which fails the
        // test instead of skipping the entry.
        for (const auto& p : screen(ViewKeys::DIALOG).opened) out.push_back(std::any_cast<DialogParams>(p));
        return out;
    }

    Lobby& lobby() { return net.injector.get<Lobby>(); }
    ChatManager& chat() { return net.injector.get<ChatManager>(); }
    UserFriends& friends() { return net.injector.get<UserFriends>(); }

    testsupport::NetFixture net;
    platform::testing::Harness h;
    std::shared_ptr<platform::display::Sprite> root;
    platform::testing::FakeSound sound;
    platform::testing::FakeAppHost host;
    std::map<std::string, std::vector<PostEvent::Payload>> posted;
    // Declared last and so destroyed first, while posted and net.bus, which the callbacks depend
    // on, still exist.
    platform::core::ConnectionBag listeners;
};

}  // namespace okey::testing
