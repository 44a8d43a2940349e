// The app's own context runs the lobby, chat and friend replies on its models.
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "models/ChatManager.h"
#include "models/Lobby.h"
#include "models/UserFriends.h"

namespace okey {
namespace {

class ContextWiringTest : public testing::AppFixture {
protected:
    // The base fixture has to be set up before the app can start, and the tests need the loaded
    // app, since its context registers the handlers under test.
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
    }
    // Puts a parsed reply straight on the app's bus, so the test covers the wiring from event to
    // model and needs no server message.
    void respond(std::string_view type, nlohmann::ordered_json msg) {
        ServerResponse r{std::string(type), std::move(msg)};
        bus().dispatch(r);
    }
    platform::mvc::Injector& injector() { return root->context()->injector(); }
};

TEST_F(ContextWiringTest, RepliesReachTheSharedModels) {
    int joined = 0, fetched = 0, lines = 0;
    // Declared after the counters, so it is destroyed before the variables that its listeners
    // capture.
    platform::core::ConnectionBag bag;
    bag += bus().listen(PostEvent::JOINED_ROOM, [&](platform::mvc::Event&) { ++joined; });
    bag += bus().listen(PostEvent::GAMES_FETCHED, [&](platform::mvc::Event&) { ++fetched; });
    bag += bus().listen(PostEvent::CHAT_MESSAGE, [&](platform::mvc::Event&) { ++lines; });

    // The injector must hand out the same Lobby that the reply handlers use; a separate instance
    // would never see room 5 or the counts.
    Lobby& lobby = injector().get<Lobby>();
    lobby.setJoiningRoomId(5);
    respond(ServerResponse::JOIN_ROOM, {{"result", 0}});
    respond(ServerResponse::GET_GAMES,
            {{"gameList", nlohmann::ordered_json::array()}, {"waitingCount", 1}, {"playingCount", 2}});
    EXPECT_EQ(lobby.roomId(), 5);
    // No room list was set, so the figure is the sum of the reply's counts: 1 + 2 = 3.
    EXPECT_EQ(lobby.playersInRoom(), 3);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(fetched, 1);

    respond(ServerResponse::GAME_CHAT,
            {{"result", 0}, {"text", "selam"}, {"senderPos", 1}, {"senderName", "Ali"}, {"senderUid", "7"}});
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(injector().get<ChatManager>().getAllHistory(), "Ali(7): selam\n");

    UserFriends& friends = injector().get<UserFriends>();
    // The friend must exist first, so that the NONE at the end comes from the deletion reply.
    friends.initFriends({{"offline", {{{"uid", "7"}, {"name", "Ali"}}}}});
    respond(ServerResponse::PLAYER_STATUS_CHANGED, {{"uid", "7"}, {"status", 0}});
    respond(ServerResponse::DELETE_FRIEND, {{"uid", "7"}});
    EXPECT_EQ(friends.getFriendType("7"), FriendTypes::NONE);
}

}  // namespace
}  // namespace okey
