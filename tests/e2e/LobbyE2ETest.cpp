// The road from sign-in to a table and back, by touch, against the scripted game server on
// 127.0.0.1: the rooms, a room too dear for the player, entering a room, its tables, joining a
// waiting table onto the real table screen, leaving it, creating a table, play-now and leaving
// the room. Every request is checked field by field.
#include <gtest/gtest.h>

#include <string>

#include "constants/ViewKeys.h"
#include "platform/core/Runtime.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/UserInfo.h"
#include "platform/ui/List.h"
#include "support/AppE2EFixture.h"
#include "utils/ViewManager.h"
#include "views/gamelist/VGameList.h"
#include "views/roomlist/VRoomList.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;
using testsupport::FakeGameServer;

class LobbyE2ETest : public testing::ServerE2EFixture {
protected:
    // A matcher for a request that carries exactly these fields besides "k" and "ts".
    static FakeGameServer::Matcher exactly(Json fields) {
        return [fields](const Json& m) {
            Json rest = m;
            rest.erase("ts");
            rest.erase("k");
            return rest == fields;
        };
    }
    void expectExactly(const std::string& k, Json fields) {
        server.expect(k, exactly(fields), k + " with exactly " + fields.dump());
    }
    static Json rooms() {
        return Json::parse(R"([
            {"id": 3, "name": "Acemi", "users": 10, "minchips": 1000, "mincost": 100, "maxcost": 5000},
            {"id": 4, "name": "Usta", "users": 4, "minchips": 1000000, "mincost": 100000, "maxcost": 900000}])");
    }
    static Json tables() {
        return Json::parse(R"([
            {"id": 6002, "name": "Banu", "gameCost": 200, "isQuick": false, "userCount": 3, "isActive": true},
            {"id": 6001, "name": "Ali", "gameCost": 100, "isQuick": true, "userCount": 2, "isActive": false}])");
    }
    static Json joined() {
        auto rec = [](const char* uid, int pos, const char* name) { return playerRecord(uid, pos, name, 4000); };
        Json reply = watchingJoinReply({rec("2002", 0, "Ali"), rec("3003", 1, "Banu")}, 100);
        reply["roomId"] = 3;
        return reply;
    }

    ViewManager& vm() { return ViewManager::instance(); }
    bool open(const char* key) { return vm().isOpen(key); }
    VRoomList& roomList() { return *std::static_pointer_cast<VRoomList>(vm().getView(ViewKeys::ROOM_LIST)); }
    VGameList& gameList() { return *std::static_pointer_cast<VGameList>(vm().getView(ViewKeys::GAME_LIST)); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }

    // Runs the client until the script has been played through and `done` holds.
    void settle(const std::function<bool()>& done = [] { return true; }) {
        ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && done(); })) << h.dumpTree();
        ASSERT_TRUE(server.verify());
    }
    bool tapRoom(int index) {
        auto& row = roomList().row();
        row.scrollToIndex(index);
        h.advanceFrames(1);
        auto* card = row.rendererAt(index);
        return card && h.tap(*card);
    }
    bool tapTable(int index) {
        auto& grid = gameList().grid();
        grid.scrollToIndex(index);
        h.advanceFrames(1);
        auto* tile = grid.rendererAt(index);
        return tile && h.tap(*tile);
    }
    bool tap(const char* name) {
        auto* n = h.find(name);
        return n && h.tap(*n);
    }
    // The device's back key, through the root as the app hears it.
    void pressBack() { h.runtime().key(platform::core::keys::Back); }
    void leaveTheTable() {
        expectExactly("aag", Json::object());
        server.reply({{"k", "aag"}, {"result", 0}});
        expectExactly("aaf", {{"room", 3}});
        server.reply({{"k", "aaf"}, {"gameList", tables()}, {"waitingCount", 2}, {"playingCount", 3}});
        pressBack();
        settle(
            [&] { return open(ViewKeys::GAME_LIST) && open(ViewKeys::FOOTER) && gameList().grid().itemCount() == 2; });
        EXPECT_FALSE(open(ViewKeys::GAME));
    }

    // The authorisation of player 1001 with two rooms it can afford and the three settings rows
    // on (so closing the settings panel saves nothing).
    void scriptSignInToRooms() {
        const Json twoRooms = Json::parse(R"([
            {"id": 3, "name": "Acemi", "users": 10, "minchips": 1000, "mincost": 100, "maxcost": 5000},
            {"id": 5, "name": "Orta", "users": 6, "minchips": 500, "mincost": 100, "maxcost": 5000}])");
        Json auth = authorizeReply();
        auth["rooms"] = twoRooms;
        auth["settings"] = 13;
        scriptSignIn(auth);
        // The room list asks at once and shows what comes.
        expectExactly("aai", Json::object());
        server.reply({{"k", "aai"}, {"result", 0}, {"rooms", twoRooms}, {"userCount", 50}});
    }
    // Until the room list has shown the rooms of the `n`th rooms reply (the authorisation's and the
    // room list's own each count) and, slid in, takes taps.
    void waitForRooms(int n) {
        ASSERT_TRUE(pumpUntil([&] {
            return roomsFetched >= n && open(ViewKeys::ROOM_LIST) && roomList().row().itemCount() == 2 &&
                   h.shown(&roomList().row()) && roomList().row().touchable;
        })) << h.dumpTree();
    }
    void signInToRooms() {
        bus().listen(PostEvent::ROOMS_FETCHED, [this](platform::mvc::Event&) { ++roomsFetched; }).release();
        scriptSignInToRooms();
        startAndLoad();
        ASSERT_TRUE(waitForFacebookButton());
        ASSERT_TRUE(h.tap(*facebookButton()));
        waitForRooms(2);
    }
    Lobby& lobby() { return root->context()->injector().get<Lobby>(); }
    // The footer's settings panel slides up over the page and closes it.
    void raiseSettings() {
        ASSERT_TRUE(tap("footerSettings"));
        h.advance(0.6);
        ASSERT_TRUE(open(ViewKeys::SETTINGS));
    }
    void joinRoomThree() {
        expectExactly("aab", {{"room", 3}});
        server.reply({{"k", "aab"}, {"result", 0}});
        expectExactly("aaf", {{"room", 3}});
        server.reply({{"k", "aaf"}, {"gameList", tables()}, {"waitingCount", 2}, {"playingCount", 3}});
        ASSERT_TRUE(tapRoom(0));
        settle([&] { return open(ViewKeys::GAME_LIST) && gameList().grid().itemCount() == 2; });
    }

    int roomsFetched = 0;
};

// A join left unanswered by a dropped connection, while a panel hid the room list, is forgotten
// with the restart: the next join's reply names the room joined then.
TEST_F(LobbyE2ETest, AJoinLostWithTheConnectionDoesNotAnswerForTheNextOne) {
    signInToRooms();
    h.background(0.1);  // away and back: the app is active, so a lost connection is recovered
    h.advanceFrames(2);
    expectExactly("aab", {{"room", 3}});
    ASSERT_TRUE(tapRoom(0));
    ASSERT_TRUE(pumpUntil([&] { return server.scriptDone(); }));
    raiseSettings();
    EXPECT_FALSE(open(ViewKeys::ROOM_LIST));

    server.closeConnection().awaitConnection();
    scriptSignInToRooms();
    ASSERT_TRUE(pumpUntil([&] { return authorized == 2; }, std::chrono::milliseconds(10000)));
    waitForRooms(4);
    ASSERT_TRUE(server.verify());

    expectExactly("aab", {{"room", 5}});
    server.reply({{"k", "aab"}, {"result", 0}});
    expectExactly("aaf", {{"room", 5}});
    server.reply({{"k", "aaf"}, {"gameList", tables()}, {"waitingCount", 2}, {"playingCount", 3}});
    ASSERT_TRUE(tapRoom(1));
    settle([&] { return open(ViewKeys::GAME_LIST) && gameList().grid().itemCount() == 2; });
    EXPECT_EQ(lobby().roomId(), 5);
    EXPECT_EQ(h.text(h.find("gameListTitle")), "Orta");
}

// The join's reply comes while the settings panel covers the lobby: the panel comes down onto
// the table list of the room joined.
TEST_F(LobbyE2ETest, AJoinAnsweredUnderAPanelOpensTheTableListWhenItComesDown) {
    signInToRooms();
    expectExactly("aab", {{"room", 3}});
    server.pause(std::chrono::milliseconds(200)).reply({{"k", "aab"}, {"result", 0}});
    ASSERT_TRUE(tapRoom(0));
    raiseSettings();
    ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && lobby().roomId() == 3; }));
    h.advanceFrames(2);
    EXPECT_FALSE(open(ViewKeys::ROOM_LIST));
    EXPECT_FALSE(open(ViewKeys::GAME_LIST));

    expectExactly("aaf", {{"room", 3}});
    server.reply({{"k", "aaf"}, {"gameList", tables()}, {"waitingCount", 2}, {"playingCount", 3}});
    ASSERT_TRUE(tap("settingsClose"));
    settle([&] { return open(ViewKeys::GAME_LIST) && gameList().grid().itemCount() == 2; });
    EXPECT_FALSE(open(ViewKeys::ROOM_LIST));
    EXPECT_TRUE(open(ViewKeys::FOOTER));
    EXPECT_EQ(h.text(h.find("gameListTitle")), "Acemi");
    h.advance(0.6);
    EXPECT_FALSE(open(ViewKeys::SETTINGS));
}

// The table list is back under a panel as soon as the panel starts down: the back key leaves
// the room then.
TEST_F(LobbyE2ETest, TheTableListsBackKeyLeavesTheRoomDuringAPanelsSlideDown) {
    signInToRooms();
    joinRoomThree();
    raiseSettings();
    EXPECT_FALSE(open(ViewKeys::GAME_LIST));

    expectExactly("aaf", {{"room", 3}});  // the page reopened under the panel asks again
    expectExactly("aal", Json::object());
    server.reply({{"k", "aal"}, {"result", 0}});
    ASSERT_TRUE(tap("settingsClose"));
    h.advance(0.2);
    ASSERT_TRUE(open(ViewKeys::GAME_LIST));
    ASSERT_TRUE(open(ViewKeys::SETTINGS));
    pressBack();
    settle([&] { return open(ViewKeys::ROOM_LIST); });
    EXPECT_FALSE(open(ViewKeys::GAME_LIST));
    h.advance(0.6);
    EXPECT_FALSE(open(ViewKeys::SETTINGS));
    EXPECT_TRUE(open(ViewKeys::FOOTER));
}

TEST_F(LobbyE2ETest, FromTheRoomsToATableAndBackByTouch) {
    // The table screen asks for the chips as it goes; that is the table's own request.
    server.tolerate("aak");
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}});
    server.expect("aaa").reply({{"k", "aaa"},
                                {"result", 0},
                                {"rooms", rooms()},
                                {"userCount", 40},
                                {"status", {{"chips", 2500}, {"status", 1}}},
                                {"settings", 15},
                                {"daily", {{"costs", {100}}, {"perFriend", 10}, {"friendCount", 0}, {"day", 0}}},
                                {"lv", {{"1", "1.4.2"}, {"2", "1.4.2"}}},
                                {"rating", -1}});
    // The room list asks at once; the footer shows the online count from the reply.
    expectExactly("aai", Json::object());
    server.reply({{"k", "aai"}, {"result", 0}, {"rooms", rooms()}, {"userCount", 50}});
    startAndLoad();
    ASSERT_TRUE(waitForFacebookButton());
    ASSERT_TRUE(h.tap(*facebookButton()));
    settle(
        [&] { return open(ViewKeys::ROOM_LIST) && roomList().row().itemCount() == 2 && roomList().row().touchable; });
    EXPECT_TRUE(open(ViewKeys::FOOTER));
    EXPECT_EQ(h.text(h.find("footerChips")), "$2,500");
    EXPECT_EQ(h.text(h.find("footerOnline")), "120 Online");

    // Too dear: the buy-chips popup with the room's amount, no request; the back key closes it.
    ASSERT_TRUE(tapRoom(1));
    h.advanceFrames(2);
    ASSERT_TRUE(open(ViewKeys::BUY_CHIPS));
    EXPECT_EQ(h.text(h.find("buyChipsTitle")), "Yetersiz Çip");
    EXPECT_EQ(h.text(h.find("buyChipsDescription")), "Bu odaya girmek için $1,000,000 Çipiniz Olmalı.");
    pressBack();
    h.advance(0.7);
    EXPECT_FALSE(open(ViewKeys::BUY_CHIPS));
    EXPECT_FALSE(open(ViewKeys::DIALOG)) << "the popup took the key: no exit question";

    // Enter the room it can afford; its tables come, waiting first.
    expectExactly("aab", {{"room", 3}});
    server.reply({{"k", "aab"}, {"result", 0}});
    expectExactly("aaf", {{"room", 3}});
    server.reply({{"k", "aaf"}, {"gameList", tables()}, {"waitingCount", 2}, {"playingCount", 3}});
    ASSERT_TRUE(tapRoom(0));
    settle([&] { return open(ViewKeys::GAME_LIST) && gameList().grid().itemCount() == 2; });
    EXPECT_EQ(root->context()->injector().get<Lobby>().roomId(), 3);
    EXPECT_EQ(h.text(h.find("gameListTitle")), "Acemi");
    EXPECT_EQ(h.text(h.find("gameListCount")), "10 Kişi") << "two rooms: counts as sent";

    // Join the waiting table: the table screen replaces the page and the footer goes.
    expectExactly("aac", {{"game", 6001}, {"isVelmor", false}});
    server.reply(joined());
    ASSERT_TRUE(tapTable(0));
    EXPECT_EQ(UserInfo::currentGameId, 6001) << "recorded before any reply";
    settle([&] { return open(ViewKeys::GAME) && game().gameId() == 6001; });
    EXPECT_FALSE(open(ViewKeys::GAME_LIST));
    EXPECT_FALSE(open(ViewKeys::FOOTER));
    EXPECT_TRUE(h.shown(h.find("gameTable")));
    leaveTheTable();

    // A table of one's own: the popup's stake within the room's bounds.
    expectExactly("aae", {{"name", "Zeynep A."},
                          {"isPeered", false},
                          {"isSecure", false},
                          {"gos", false},
                          {"tc", 1},
                          {"riskAmount", 250},
                          {"isRisky", true},
                          {"isVelmor", false},
                          {"gameCost", 250},
                          {"isQuick", false}});
    server.reply(
        {{"k", "aae"},
         {"result", 0},
         {"gameId", 5001},
         {"gameCost", 250},
         {"riskAmount", 250},
         {"isQuick", false},
         {"isPeered", false},
         {"isSecure", false},
         {"turnCount", 1},
         {"currentTurn", 0},
         {"isGostergeli", false},
         {"roomId", 3},
         {"self", {{"played", 4}, {"friendCount", 0}, {"maxChips", 2500}, {"maxChipsWon", 0}, {"cityId", 6}}}});
    ASSERT_TRUE(tap("gameListCreate"));
    h.advanceFrames(1);
    ASSERT_TRUE(open(ViewKeys::CREATE_GAME));
    ASSERT_TRUE(tap("createGameOk"));
    settle([&] { return open(ViewKeys::GAME) && game().gameId() == 5001; });
    EXPECT_FALSE(open(ViewKeys::CREATE_GAME));
    EXPECT_TRUE(game().isOwner());
    leaveTheTable();

    // Play now: the request alone; what the server does next comes as its other messages.
    expectExactly("aan", Json::object());
    ASSERT_TRUE(tap("footerPlayNow"));
    settle();

    // Leave the room: the room list again, which asks for the rooms at once.
    expectExactly("aal", Json::object());
    server.reply({{"k", "aal"}, {"result", 0}});
    expectExactly("aai", Json::object());
    server.reply({{"k", "aai"}, {"result", 0}, {"rooms", rooms()}, {"userCount", 50}});
    ASSERT_TRUE(tap("gameListBack"));
    settle([&] { return open(ViewKeys::ROOM_LIST) && roomList().row().touchable; });
    EXPECT_FALSE(open(ViewKeys::GAME_LIST));
}

}  // namespace
}  // namespace okey
