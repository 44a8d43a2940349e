// Messages a real server may send that the client once read more strictly than its protocol does,
// each taken through the whole receive path of the app's own context: framing, router, command,
// model, and the screen where one shows it. The store's replies go the same way through the
// store's own rig.
#include <gtest/gtest.h>

#include <variant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../app/AppFixture.h"
#include "../store/StoreFixture.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/UserFriends.h"
#include "net/ConnectionManager.h"
#include "objects/GostergeInfo.h"
#include "support/DealingTableView.h"
#include "support/RecordingSocket.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;
// The uid of the signed-in player, given to UserInfo::fbId in SetUp() and used wherever a message
// speaks of this client.
constexpr const char* ME = "100";
// Both store rigs start with this maker, and their purchases are then looked up in fake.appStore.
constexpr const char* IOS_MAKER = "Test iOS Device";

// uid and chips are Json and not string and int, so a case can send the wrong type on purpose,
// such as uid 12 or chips "1500".
Json record(const Json& uid, int pos, const char* name, const Json& chips = 5000) {
    return {{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", chips}, {"status", 0}};
}

// Table 5001 with me at myPos (-1 watching), "7" Ali at seat 1, "9" Can watching.
Json joinReply(int myPos, int ownerPos, Json players = Json()) {
    // A null argument asks for the usual players. An empty array is not null and would stay an
    // empty table.
    if (players.is_null()) {
        players = Json::array({record("7", 1, "Ali")});
        if (myPos >= 0) players.push_back(record(ME, myPos, "Ayşe"));
    }
    return {{"k", "aac"},
            {"result", 0},
            {"gameId", 5001},
            {"gameCost", 100},
            {"riskAmount", 0},
            {"ownerPos", ownerPos},
            {"pos", myPos},
            {"players", std::move(players)},
            {"spectators", Json::array({record("9", -1, "Can")})},
            {"isQuick", false},
            {"isPeered", false},
            {"isSecure", false},
            {"turnCount", 1},
            {"currentTurn", 0},
            {"isGostergeli", true},
            {"gameActive", false}};
}

Json reconnectReply(Json ground, Json inGame) {
    return {{"k", "raa"},
            {"result", 0},
            {"inGame", std::move(inGame)},
            {"gameId", 88},
            {"uGameId", "u-88"},
            {"players", Json::array({record(ME, 0, "Ayşe"), record("7", 1, "Ali")})},
            {"spectators", Json::array()},
            {"ownerPos", 0},
            {"myPos", 0},
            {"active", true},
            {"myHand", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
            {"isDouble", false},
            {"pileCount", 40},
            {"currentTurn", 1},
            {"timeLeft", 12},
            {"ground", std::move(ground)},
            {"gosterge", 20}};
}

// Starts the app's own context, swaps a recording socket in under its ConnectionManager and signs
// in, so a case begins with a message arriving as bytes. Results are read from the models, the
// open views and the events collected here.
class ServerReading : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        auto raw = std::make_unique<testsupport::RecordingSocket>();
        // The plain pointer is taken before ownership moves on, first to pending_ and then through
        // the factory to the manager. It is valid for as long as the manager keeps that socket.
        socket_ = raw.get();
        pending_ = std::move(raw);
        // Must be set before connect(), which asks it for the socket. It has one to give: a second
        // call would return null.
        injector().get<ConnectionManager>().setSocketFactory(
            [this]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(pending_); });
        injector().get<ConnectionManager>().connect();
        socket_->acceptConnection();
        // The table view is reached through a global, so the recording view is put there before
        // any table opens.
        GameLayers::game = view_;
        GameLayers::istaka = std::make_shared<Istaka>(1);
        h.stage().addChild(GameLayers::istaka);
        for (const char* type : {PostEvent::CAN_START_GAME, PostEvent::SYSTEM_MESSAGE, PostEvent::PLAYER_JOINED,
                                 PostEvent::SHOW_GOSTERGE, PostEvent::GAME_ENDED, PostEvent::WENT_DOUBLE})
            listeners_ += bus().listenAs<PostEvent>(type, [this](PostEvent& e) {
                // Writes an event as its type, then a colon and the payload if it is an int, a
                // string or a GostergeInfo, as in "showGosterge:1". Other payloads, or none, leave
                // the bare type.
                std::string line = e.type();
                if (const auto* i = e.payload<int>()) line += ":" + std::to_string(*i);
                if (const auto* s = e.payload<std::string>()) line += ":" + *s;
                if (const auto* g = e.payload<GostergeInfo>()) line += ":" + std::to_string(g->winner);
                events.push_back(line);
            });
        // Set before the sign-in reply is sent, so the messages that follow find out who this
        // client is.
        UserInfo::fbId = ME;
        UserInfo::userName = "Ayşe";
        // Signed in with one friend online and one offline, and a gift of 100 chips on sale.
        send({{"k", "aaa"},
              {"result", 0},
              {"status", {{"chips", 12500}, {"status", 0}}},
              {"settings", 15},
              {"gifts", Json::array({{{"id", 3}, {"name", "Çay"}, {"cost", 100}}})},
              {"roster",
               {{"online", Json::array({{{"uid", "7"}, {"name", "Ali"}, {"status", 1}}})},
                {"offline", Json::array({{{"uid", "8"}, {"name", "Efe"}, {"lastSeen", "dün"}}})}}}});
    }

    void TearDown() override {
        // The listeners capture this fixture, so they go before the app is taken down and can no
        // longer write to events.
        listeners_.clear();
        // The global shares ownership of the view and would keep it alive after the test.
        GameLayers::game = nullptr;
        AppFixture::TearDown();
    }

    platform::mvc::Injector& injector() { return root->context()->injector(); }
    GameManager& game() { return injector().get<GameManager>(); }
    void send(const Json& m) {
        // The zero byte ends the frame. It has to be the character '\0': appending the literal
        // "\0" would add nothing, as it reads as an empty C string.
        socket_->arrive(m.dump() + '\0');
        // Gives the app two frames to act on the message before anything is checked.
        h.advanceFrames(2);
    }
    // Matches the whole line, so has("gameEnded") is false if the event carried a number or text.
    bool has(const std::string& event) const { return std::ranges::count(events, event) > 0; }
    // Gives "title / text" of the open dialog, or an empty string if it is closed or either text
    // field is not found.
    std::string dialog() {
        auto* title = h.find("dialogTitle");
        auto* text = h.find("dialogMessage");
        return ViewManager::instance().isOpen(ViewKeys::DIALOG) && title && text ? h.text(title) + " / " + h.text(text)
                                                                                 : "";
    }
    // Each seated player names the seat it holds, and the one found by its uid is the same;
    // every watcher is off the seats.
    void expectViewsAgree() {
        for (int seat = 0; seat < 4; ++seat) {
            const TablePlayer* typed = game().seatedAt(seat);
            if (!typed) continue;
            EXPECT_EQ(typed->pos, seat);
            // Compares addresses, not contents: both lookups must lead to the same object, or a
            // change made through one would not show through the other.
            EXPECT_EQ(game().seatedWithUid(typed->uid), typed) << "seat " << seat;
        }
        // A player who stood up must have lost the old seat number, not just moved to the other
        // list.
        for (const TablePlayer& w : game().watchers()) EXPECT_EQ(w.pos, -1) << w.uid;
    }

    std::shared_ptr<testing::DealingTableView> view_ = std::make_shared<testing::DealingTableView>();
    std::vector<std::string> events;

private:
    // Not owned; see SetUp() for how long it stays valid.
    testsupport::RecordingSocket* socket_ = nullptr;
    // Empty once the factory has handed the socket over.
    std::unique_ptr<testsupport::RecordingSocket> pending_;
    platform::core::ConnectionBag listeners_;
};

TEST_F(ServerReading, EachMessageHasTheOutcomeTheProtocolGivesIt) {
    struct Case {
        const char* what;
        // Sent in order through the same path as the message under test. Whatever they raise is
        // cleared before that message goes out.
        std::vector<Json> before;  // brings the table to where the message finds it
        Json message;
        // Run inside the loop below. An ASSERT in it leaves only the lambda, so the rest of that
        // case is skipped and the next case still runs.
        std::function<void()> expect;
    };
    const std::vector<Case> cases = {
        {"the own record of a sit reply carries no seat: it sits at the reply's seat",
         {joinReply(-1, 1)},
         {{"k", "aam"},
          {"result", 0},
          {"pos", 2},
          {"owner", true},
          {"me", {{"uid", ME}, {"name", "Ayşe"}, {"chips", 900}}}},
         [&] {
             // The record in "me" has no "pos", so seat 2 can only come from the reply itself.
             ASSERT_NE(game().seatedAt(2), nullptr);
             EXPECT_EQ(game().seatedAt(2)->uid, ME);
             // Ali at seat 1 and me at seat 2.
             EXPECT_EQ(game().numPlayers(), 2);
             EXPECT_TRUE(has("canStartGame"));
         }},
        {"the own record still carries the -1 of watching",
         {joinReply(-1, 1)},
         {{"k", "aam"}, {"result", 0}, {"pos", 3}, {"owner", false}, {"me", record(ME, -1, "Ayşe")}},
         [&] {
             // The reply's 3 wins over the -1 in the record.
             ASSERT_NE(game().seatedAt(3), nullptr);
             EXPECT_EQ(game().seatedAt(3)->uid, ME);
             EXPECT_EQ(game().numPlayers(), 2);
         }},
        {"sitting as the owner leaves the owner seat where it was",
         {joinReply(-1, 1)},
         {{"k", "aam"}, {"result", 0}, {"pos", 2}, {"owner", true}, {"me", record(ME, 2, "Ayşe")}},
         [&] {
             EXPECT_TRUE(game().isOwner());
             EXPECT_EQ(game().ownerPosition(), 1);
         }},
        {"a table without an owner opens",
         {},
         joinReply(-1, -1),
         [&] {
             EXPECT_TRUE(ViewManager::instance().isOpen(ViewKeys::GAME));
             EXPECT_EQ(game().gameId(), 5001);
             EXPECT_EQ(game().ownerPosition(), -1);
             EXPECT_FALSE(game().isOwner());
             EXPECT_EQ(game().numPlayers(), 1);
         }},
        {"a friend acceptance with a result other than 0 adds the friend",
         {},
         {{"k", "abl"}, {"result", 1001}, {"uid", "6"}, {"name", "Gül"}, {"chips", 10}},
         [&] {
             // 1001 is not read as a failure: the friend is stored and the dialog shown.
             EXPECT_NE(injector().get<UserFriends>().friendOf("6"), nullptr);
             EXPECT_EQ(dialog(), "Arkadaş Ekle / Gül arkadaşlık listenize eklendi.");
         }},
        {"a removal reply with a result other than 0 removes the friend and says so",
         {},
         {{"k", "abm"}, {"result", 1}, {"uid", "7"}},
         [&] {
             EXPECT_EQ(injector().get<UserFriends>().friendOf("7"), nullptr);
             // The reply carries only the uid, so the name comes from the roster sent at sign-in
             // and has to be read before the entry is removed.
             EXPECT_EQ(dialog(), "Arkadaş Sil / Ali arkadaşlık listenizden silindi.");
         }},
        {"the own friend request is confirmed whatever the result",
         {},
         {{"k", "abk"}, {"result", 1001}},
         [&] { EXPECT_EQ(dialog(), "Yeni Arkadaşlık / Arkadaşlık İsteğiniz Gönderildi."); }},
        {"a null result is a result: the reply, not another player's request",
         {},
         {{"k", "abk"}, {"result", nullptr}, {"uid", "5"}, {"name", "Efe"}},
         [&] {
             // What counts is that "result" is there, not what it holds. Were null taken for a
             // missing key, this would open the request view for Efe.
             EXPECT_EQ(dialog(), "Yeni Arkadaşlık / Arkadaşlık İsteğiniz Gönderildi.");
             EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::FRIEND_REQUEST));
         }},
        {"a sit onto a seat a stale record holds seats the newcomer",
         {joinReply(0, 0)},
         {{"k", "cad"}, {"player", record("9", 1, "Can")}},
         [&] {
             // Before the push Ali holds seat 1 and Can watches. Can takes over the seat, so two
             // players remain seated, and Ali is dropped without becoming a watcher.
             ASSERT_NE(game().seatedAt(1), nullptr);
             EXPECT_EQ(game().seatedAt(1)->uid, "9");
             EXPECT_EQ(game().numPlayers(), 2);
             EXPECT_TRUE(game().watchers().empty());
             EXPECT_TRUE(has("systemMessage:Can masaya oturdu."));
         }},
        {"an arrival of a player a stale seat holds lists them watching",
         {joinReply(0, 0)},
         {{"k", "caa"}, {"player", record("7", -1, "Ali")}},
         [&] {
             // One uid may not be seated and watching at once, so seat 1 is emptied first. The two
             // watchers are Can and Ali.
             EXPECT_EQ(game().seatedAt(1), nullptr);
             EXPECT_EQ(game().watchers().size(), 2u);
             EXPECT_TRUE(has("playerJoined"));
         }},
        {"a numeric uid seats its player",
         {joinReply(0, 0)},
         {{"k", "cad"}, {"player", record(12, 2, "Deniz")}},
         [&] {
             ASSERT_NE(game().seatedAt(2), nullptr);
             // The number 12 becomes the text "12", the form in which uids are compared.
             EXPECT_EQ(game().seatedAt(2)->uid, "12");
         }},
        {"a numeric uid of a leaving spectator",
         {joinReply(0, 0)},
         {{"k", "cab"}, {"pos", -1}, {"uid", 9}},
         [&] { EXPECT_TRUE(game().watchers().empty()); }},
        {"a numeric owner uid of a stand push",
         {joinReply(0, 0)},
         {{"k", "cae"}, {"from", 1}, {"ownerUid", 100}},
         [&] {
             EXPECT_EQ(game().seatedAt(1), nullptr);
             // Ali joins Can among the watchers. The owner arrives as the number 100 and means the
             // same player as ME.
             EXPECT_EQ(game().watchers().size(), 2u);
             EXPECT_TRUE(has("systemMessage:Ali masadan kalktı."));
         }},
        {"a discard pile that is not a list keeps the others at their seats",
         {},
         reconnectReply(Json::array({{5}, nullptr, {9}, {11}}), true),
         [&] { EXPECT_TRUE(std::ranges::count(view_->calls, "restoreGroundTiles([5][][9][11],0,0,2)")); }},
        {"a null inGame is there all the same",
         {},
         reconnectReply(Json::array({Json::array(), Json::array(), Json::array(), Json::array()}), nullptr),
         [&] {
             // A null "inGame" does not end the reconnection: game 88 is restored and active.
             EXPECT_EQ(game().gameId(), 88);
             EXPECT_TRUE(game().gameActive());
         }},
        {"an indicator winner written as text",
         {joinReply(0, 0)},
         {{"k", "bag"}, {"result", 0}, {"pos", "1"}},
         [&] { EXPECT_TRUE(has("showGosterge:1")); }},
        {"a double seat written as text",
         {joinReply(0, 0)},
         {{"k", "bad"}, {"result", 0}, {"pos", "1"}},
         [&] { EXPECT_TRUE(has("wentDouble:1")); }},
        {"a player count written as text",
         {joinReply(0, 0)},
         {{"k", "bae"}, {"result", 0}, {"hand", Json::array()}, {"playerCount", "4"}, {"winnerChips", 300}},
         [&] { EXPECT_TRUE(has("gameEnded")); }},
        {"a room id written as text in a join reply",
         {},
         [] {
             // The usual reply has no "roomId", so the message is built first and the field added
             // in a lambda called on the spot.
             Json j = joinReply(0, 0);
             j["roomId"] = "5";
             return j;
         }(),
         [&] { EXPECT_EQ(injector().get<Lobby>().roomId(), 5); }},
        {"a room id written as text in a sit reply",
         {joinReply(-1, 1)},
         {{"k", "aam"}, {"result", 0}, {"pos", 2}, {"roomId", "6"}, {"me", record(ME, 2, "Ayşe")}},
         [&] { EXPECT_EQ(injector().get<Lobby>().roomId(), 6); }},
        {"a spectator who stood up shows no seat",
         {joinReply(0, 0)},
         {{"k", "cae"}, {"from", 1}, {"ownerUid", ME}},
         [&] { expectViewsAgree(); }},
        {"chips that are not a number, then a gift",
         {},
         joinReply(0, 0, Json::array({record(ME, 0, "Ayşe"), record("7", 1, "Ali", "1500")})),
         [&] {
             expectViewsAgree();
             // Gift 3 costs 100 according to the list sent at sign-in, and Ali at seat 1 pays for
             // it.
             send({{"k", "caf"}, {"giftId", 3}, {"senderUid", "7"}, {"receiverUid", ME}, {"senderName", "Ali"}});
             expectViewsAgree();
             // The text "1500" is not read as a number and counts as 0, so 0 - 100 = -100. The
             // seats must still agree after both steps.
             EXPECT_EQ(game().seatedAt(1)->chips, -100);
         }},
        {"a chips reply without chips still ends the send-gift silence",
         {},
         {{"k", "aak"}, {"overallRank", 4}},
         [&] { EXPECT_FALSE(SoundManager::skipGetChips); }},
    };
    // The cases share one sign-in, so some effects last: once the removal case has run, Ali is no
    // longer a friend for those after it. Mind this when adding or moving a case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A dialog left open by an earlier case could otherwise satisfy dialog() here.
        ViewManager::instance().closeView(ViewKeys::DIALOG);
        ViewManager::instance().closeView(ViewKeys::FRIEND_REQUEST);
        send({{"k", "aag"}, {"result", 0}});  // off any table
        // Turned on for each case, so that the last one can show a chips reply turning it off
        // again.
        SoundManager::skipGetChips = true;
        for (const Json& m : c.before) send(m);
        // Emptied after the preparing messages and before the real one, so has() cannot find an
        // event raised while the table was set up. The view's recorded calls are cleared for the
        // same reason.
        events.clear();
        view_->clear();
        send(c.message);
        c.expect();
    }
}

// The store's two replies: an order named by numbers goes on to the store, and a proof answer
// naming its transaction by a number finishes it.
TEST(ServerReadingStore, StoreIdsSentAsNumbersAreIds) {
    const char* pack = "com.tolvane.kestrova.chip.ios.2";
    // The same framing as in the fixture above, but the rig is driven on by pump().
    auto arrive = [](testing::StoreRig& rig, const Json& m) {
        rig.n.socket->arrive(m.dump() + '\0');
        rig.pump();
    };
    testing::StoreRig order;
    order.start(IOS_MAKER);
    // The products are asked for and the answer pumped through before the order arrives, which
    // then names one of the packs by its id.
    order.purchases().getProducts();
    order.pump();
    // The list is static and may hold dialogs from before, while the check below is about this
    // reply only.
    testing::DialogRecorder::shown.clear();
    arrive(order, {{"k", "pua"}, {"result", 0}, {"oId", 7001}, {"pId", pack}});
    EXPECT_TRUE(testing::DialogRecorder::shown.empty());
    EXPECT_EQ(order.fake.appStore.bought, std::vector<std::string>{pack});
    // The number 7001 is kept as text, so later comparisons of the order id work on strings.
    EXPECT_EQ(UserInfo::latestOrderId, "7001");

    // A rig of its own, so no purchase from the first part can account for the finished
    // transaction.
    testing::StoreRig proof;
    proof.start(IOS_MAKER);
    // The id is far above the 32-bit range, which ends near 4.29 billion, so it has to be read as
    // a 64-bit integer for all sixteen digits to come through.
    arrive(proof, {{"k", "pue"}, {"result", 1}, {"transId", 1000000123456789}});
    EXPECT_EQ(proof.fake.appStore.finished, std::vector<std::string>{"1000000123456789"});
}

}  // namespace
}  // namespace okey
