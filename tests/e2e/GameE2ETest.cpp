// A whole table in one process: the headless app signs in against the scripted game server on
// 127.0.0.1, opens or joins a table and plays a hand. What is checked here is the model's side:
// the table key opens a bare page, the table view is the recording one and the rack is real.
// (The real screen played by touch is TableHandE2ETest.) Every request is checked field by field.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/Experience.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/Lobby.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "objects/GameEndedInfo.h"
#include "objects/GostergeInfo.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"
#include "support/DealingTableView.h"
#include "support/AppE2EFixture.h"
#include "utils/SettingUtils.h"
#include "models/VersionTracker.h"
#include "utils/ViewManager.h"
#include "ui/View.h"
#include "constants/ViewKeys.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testsupport::FakeGameServer;

// Plays hands against the scripted server and compares what three recorders have collected: bus
// events as text, calls on the recording table view, and the requests the server received. A test
// signs in first, then calls countPushes, since push waits on the counter raised there. It then
// alternates between scripting a reply, calling a service and waiting with settle, or sending a
// server message with push. takeEvents and takeCalls empty their lists, so each comparison covers
// one stretch of play.
class GameE2ETest : public testing::ServerE2EFixture {
protected:
    void SetUp() override {
        ServerE2EFixture::SetUp();
        for (const char* type :
             {PostEvent::USER_AUTHORIZED, PostEvent::PLAYERS_CHANGED, PostEvent::CAN_START_GAME, PostEvent::PLAYER_LEFT,
              PostEvent::SPECTATORS_CHANGED, PostEvent::PLAYER_JOINED, PostEvent::SAT_ON_TABLE,
              PostEvent::SYSTEM_MESSAGE, PostEvent::GAME_STARTED, PostEvent::TILE_TAKEN, PostEvent::TURN_CHANGED,
              PostEvent::MY_TURN, PostEvent::WENT_DOUBLE, PostEvent::SHOW_GOSTERGE, PostEvent::GAME_ENDED,
              PostEvent::CLEAR_CHAT})
            listeners += bus().listenAs<PostEvent>(type, [this](PostEvent& e) {
                // An int or string payload is joined to the type with a colon, giving
                // "tileTaken:1" or "systemMessage:Ali masaya oturdu."; an event with a different
                // payload leaves just its type, as "showGosterge" does, and its contents have to
                // be read from payloads.
                std::string line = e.type();
                if (auto* i = e.payload<int>()) line += ":" + std::to_string(*i);
                if (auto* s = e.payload<std::string>()) line += ":" + *s;
                events.push_back(line);
                // Grows in step with events but is not emptied with it, so after a takeEvents the
                // two indexes no longer match. The tests read just back(), which belongs to the
                // latest event.
                payloads.push_back(e.args);
            });
    }

    void TearDown() override {
        // The callbacks hold this and write into the fixture's vectors, so they are dropped before
        // the base class takes its part down.
        listeners.clear();
        ServerE2EFixture::TearDown();
    }

    // Launch, the Facebook button, check-user and authorise; then the table screen's registry
    // holds the recording view and a real rack, as the table screen would fill it.
    void signIn() {
        scriptSignIn();
        startAndLoad();
        ASSERT_TRUE(waitForFacebookButton());
        ASSERT_TRUE(h.tap(*facebookButton()));
        ASSERT_TRUE(pumpUntil([this] { return std::ranges::count(events, "userAuthorized") == 1; }));
        // Sign-in posts events of its own; dropping them lets a test compare its first list
        // exactly, from the table onwards.
        events.clear();
        // Has to be in place before a test creates or joins a table, because opening the GAME key
        // then builds a plain View and leaves the layers set below untouched.
        ViewManager::instance().mapViewClass<View>(ViewKeys::GAME);
        // The same object as the fixture's view member, so calls the app makes through GameLayers
        // turn up in takeCalls.
        GameLayers::game = view;
        GameLayers::istaka = std::make_shared<Istaka>(2);
        h.stage().addChild(GameLayers::istaka);
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(GameLayers::dragLayer);
    }

    // Runs the client until the server has gone through its script and `done` holds.
    void settle(const std::function<bool()>& done = [] { return true; }) {
        // Both halves are needed: the script can be finished while the client still has to apply
        // the last reply, and done is what shows that it was applied. The recorded events are
        // printed on a timeout to show how far the hand got.
        ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && done(); })) << ::testing::PrintToString(events);
    }
    // A push from the server, applied before the test goes on.
    void push(const Json& m) {
        // Read before sending, so a quick delivery cannot be missed. The counter does not tell
        // messages apart: another listened message still on its way would end the wait early, so
        // replies to earlier requests should be settled before a push.
        const auto before = pushesSeen;
        server.push(m);
        ASSERT_TRUE(pumpUntil([&] { return pushesSeen > before; })) << m.dump();
    }

    // The requests the client sent after signing in, each without its "ts" (checked to be there).
    std::vector<Json> requests() {
        std::vector<Json> out;
        for (auto m : server.receivedMessages()) {
            // m is a copy, so erasing from it leaves the server's record whole. On a missing "ts"
            // the lookup inserts null, which fails this check with the message printed rather than
            // throwing.
            EXPECT_TRUE(m["ts"].is_number_integer()) << m.dump();
            m.erase("ts");
            // The sign-in, and the room list's own refresh while it stands before the table.
            if (m["k"] != "oaa" && m["k"] != "aaa" && m["k"] != "aai") out.push_back(m);
        }
        return out;
    }

    // Every table message reaches its command as one routed response; counting them lets a push be
    // awaited.
    void countPushes() {
        for (const char* t : {"playerSit", "playerCame", "playerLeave", "playerStand", "playerGameStarted", "takeTile",
                              "throwTile", "gameComplete", "double", "gosterge"})
            listeners += bus().listen(t, [this](platform::mvc::Event&) { ++pushesSeen; });
    }

    // Hands over the recorded calls and leaves an empty list, so the next check starts from here.
    // A test also calls it without using the result, to discard calls it does not compare.
    std::vector<std::string> takeCalls() { return std::exchange(view->calls, {}); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    GameManager& game() { return root->context()->injector().get<GameManager>(); }
    ServiceManager& service() { return root->context()->injector().get<ServiceManager>(); }
    Istaka& rack() { return *GameLayers::istaka; }

    platform::core::ConnectionBag listeners;
    std::shared_ptr<testing::DealingTableView> view = std::make_shared<testing::DealingTableView>();
    std::vector<std::string> events;
    std::vector<PostEvent::Payload> payloads;
    int pushesSeen = 0;
};

TEST_F(GameE2ETest, TheOwnerOpensATablePlaysItsTurnsShowsTheIndicatorGoesDoubleAndFinishes) {
    // An ASSERT inside a helper returns from that helper alone; the wrapper stops the test too, so
    // nothing runs against a half-signed-in client.
    ASSERT_NO_FATAL_FAILURE(signIn());
    countPushes();
    const Json ali = {{"uid", "2002"}, {"name", "Ali"}, {"pos", 1}, {"chips", 3000}, {"status", 1}};
    // Fifteen tiles because the player at seat 0 is also the starter, who begins by throwing. The
    // list holds 63, needed for the indicator, and 4 and 8, which are thrown later.
    const std::vector<int> deck = {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104, 52};

    // Open a table.
    server.expect("aae").reply(
        {{"k", "aae"},
         {"result", 0},
         {"gameId", 5001},
         {"gameCost", 100},
         {"riskAmount", 0},
         {"isQuick", false},
         {"isPeered", false},
         {"isSecure", false},
         {"turnCount", 1},
         {"currentTurn", 0},
         {"isGostergeli", true},
         {"roomId", 3},
         {"self", {{"played", 4}, {"friendCount", 0}, {"maxChips", 2500}, {"maxChipsWon", 0}, {"cityId", 6}}}});
    // The request list at the end shows where the values go: 100 becomes gameCost, 0 riskAmount, 1
    // tc and the last true gos. The name and isRisky are filled in without being passed here.
    service().createGame(100, 0, false, false, 1, true);
    settle([&] { return game().gameId() == 5001; });
    EXPECT_TRUE(game().isOwner());
    EXPECT_EQ(game().myPosition(), 0);
    ASSERT_NE(game().seatedAt(0), nullptr);
    EXPECT_EQ(game().seatedAt(0)->chips, 2500.0);
    EXPECT_EQ(root->context()->injector().get<Lobby>().roomId(), 3);

    // Somebody watches and goes; Ali sits down.
    push({{"k", "caa"}, {"player", {{"uid", "3003"}, {"name", "Cem"}, {"status", 1}}}});
    // Position -1 marks somebody without a seat. Cem therefore leaves the watchers with no
    // "playerLeft" event and no farewell message, unlike Deniz, who leaves from seat 3 in the
    // other test.
    push({{"k", "cab"}, {"pos", -1}, {"uid", "3003"}});
    push({{"k", "cad"}, {"player", ali}});
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"spectatorsChanged", "systemMessage:Cem masaya katıldı.", "playerJoined",
                                        "spectatorsChanged", "systemMessage:Ali masaya oturdu.", "playersChanged",
                                        "canStartGame"}));
    EXPECT_EQ(game().numPlayers(), 2);
    EXPECT_TRUE(game().watchers().empty());

    // Start: the hand is dealt with the player to begin, holding 15 tiles.
    server.expect("aah")
        .reply({{"k", "aah"}, {"result", 0}})
        .reply({{"k", "cac"},
                {"starterPos", 0},
                {"gosterge", 11},
                {"deck", deck},
                {"turnCount", 1},
                {"currentTurn", 1},
                {"uGameId", "h-5001-1"}});
    service().startGame();
    // Two messages answer the start, and the acknowledgement "aah" deals nothing. Waiting for
    // gameActive holds the test until "cac" has been applied.
    settle([&] { return game().gameActive(); });
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"cleanGameArea", "initGame",
                                                     "dealHand([0,13,26,39,4,17,30,43,8,21,34,47,63,104,52])"}));
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_THROW);
    // The deal message carries no pile count, so the client works it out: 106 tiles less the
    // indicator, 15 for the starter and 14 for Ali leaves 76.
    EXPECT_EQ(GameVars::pileCount, 76);
    // The okey is the tile one above the indicator: 11 gives 12.
    EXPECT_EQ(GameVars::okeyFace(), 12);
    EXPECT_EQ(rack().numberOfTiles(), 15);

    // Show the indicator's other copy: a reward, and the chips are asked for.
    server.expect("bag")
        .reply({{"k", "bag"}, {"result", 0}, {"pos", 0}, {"rewardGiven", true}, {"reward", 500}})
        .expect("aak");
    // The two copies of a tile are 52 ids apart, so the other copy of indicator 11 is 11 + 52 =
    // 63, which the deal put on the rack.
    service().goForGosterge(63);
    settle();
    ASSERT_EQ(std::ranges::count(events, "showGosterge"), 1);
    // Relies on "showGosterge" being the newest event; std::get throws if the last payload is of
    // another type.
    const auto& shown = std::get<GostergeInfo>(payloads.back());
    EXPECT_EQ(shown.winner, 0);
    EXPECT_TRUE(shown.rewardGiven);
    EXPECT_EQ(shown.reward, 500);
    takeEvents();

    // Throw: the table view takes the tile off the rack, the request goes, the server confirms.
    auto throwTile = [&](int id, int next, int pileCount) {
        // Done by hand because the service call sends the request and does not stand in for the
        // view's gesture. The assertion also catches a test that throws a tile the rack does not
        // hold.
        ASSERT_TRUE(rack().removeTileById(id));
        server.expect("bab", {{"token", id}})
            .reply({{"k", "bab"}, {"result", 0}, {"pileCount", pileCount}, {"token", id}, {"nextPos", next}});
        service().throwTile(static_cast<std::uint32_t>(id));
        // Read before the client is pumped again, so it proves that the call itself changes the
        // state, without waiting for the server's answer.
        EXPECT_EQ(GameVars::playerState, PlayerState::WAITING_THROW);
        settle([&] { return game().currentPlayerPos() == next; });
    };
    throwTile(4, 1, 76);
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_FALSE(GameVars::isFirstRound);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"turnChanged"}));
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"updateRemainingTiles", "tileThrown(4)", "disableLeftTouch"}));

    // Ali takes the thrown tile and throws one to the player.
    push({{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}});
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", 90}, {"nextPos", 0}});
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"tileTakenFrom(1,1)", "updateRemainingTiles", "updateRemainingTiles",
                                        "tileThrown(90)", "addTileToPile(tile, 1,0, animated)", "turnCame(false)"}));
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"tileTaken:1", "turnChanged", "myTurn"}));
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);

    // Take it from the left pile; the gesture has dropped it on the rack meanwhile.
    server.expect("baa", {{"from", 0}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}, {"token", 90}});
    service().takeTile(0);
    // Put down before the reply is pumped, so the rack already holds 90 when the take is
    // confirmed.
    rack().putTile(std::make_shared<Tile>(90));
    settle([] { return GameVars::playerState == PlayerState::CAN_THROW; });
    EXPECT_EQ(GameVars::lastTakenTile, 90);
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"removeMidTakableTile", "disableLeftTouch", "updateRemainingTiles"}));
    throwTile(8, 1, 76);

    // Ali draws from the deck and throws; the player draws from the deck too.
    push({{"k", "baa"}, {"result", 0}, {"pileCount", 75}, {"from", 1}});
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 75}, {"token", 91}, {"nextPos", 0}});
    server.expect("baa", {{"from", 1}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 74}, {"from", 1}, {"token", 56}});
    service().takeTile(1);
    rack().putTile(std::make_shared<Tile>(56));
    settle([] { return GameVars::playerState == PlayerState::CAN_THROW; });
    // Holds Ali's turn and the player's together, so the two draws are looked up by name and the
    // full order is left unchecked. Another player's draw shows a seat, one's own shows the tile.
    const auto calls = takeCalls();
    EXPECT_NE(std::ranges::find(calls, "tileTakenFromMidBy(1)"), calls.end());
    EXPECT_NE(std::ranges::find(calls, "tileTakenFromMid(56)"), calls.end());
    EXPECT_EQ(GameVars::lastTakenTile, -1) << "a draw from the deck is not a pile take";
    EXPECT_EQ(GameVars::pileCount, 74);

    // Go double, then finish with seven pairs.
    server.expect("bad").reply({{"k", "bad"}, {"result", 0}, {"pos", 0}});
    service().goForDouble();
    settle([&] { return game().isDouble(); });
    EXPECT_TRUE(GameVars::isDouble);
    // The 14 tiles left on the rack: 15 dealt, less the thrown 4 and 8, plus the taken 90 and 56,
    // less the 56 that closes the hand.
    const Json pairs = {{0, 52}, {13, 26}, {39, 17}, {30, 43}, {21, 34}, {47, 63}, {104, 90}};
    const Json end = {{"k", "bae"},       {"result", 0},        {"hand", pairs},   {"double", true},
                      {"playerCount", 2}, {"winnerChips", 400}, {"gameCost", 100}, {"isDouble", true},
                      {"riskWon", 0},     {"thrownTile", 56},   {"riskAmount", 0}};
    server.expect("bae", {{"thrownTile", 56}, {"hand", pairs}}).reply(end);
    service().completeCheck(56, pairs);
    settle([&] { return !game().gameActive(); });
    EXPECT_EQ(GameTracker::gamesWon, 1);
    ASSERT_EQ(events.back(), "gameEnded");
    const auto& ended = std::get<GameEndedInfo>(payloads.back());
    // The message names no winner. The one expected is the player whose turn it was, here seat 0;
    // in the other test the turn stands at Ali when the hand ends.
    EXPECT_EQ(ended.winner["uid"], "1001");
    EXPECT_EQ(ended.winnerChips, 400);

    ASSERT_TRUE(server.verify());
    // Compares the whole traffic in sending order, so an extra or repeated request fails as well.
    // Numbers match by value, 100.0 equal to 100, while ordered_json also compares the order of
    // the fields.
    EXPECT_EQ(requests(), (std::vector<Json>{
                              {{"k", "aae"},
                               {"name", "Zeynep A."},
                               {"isPeered", false},
                               {"isSecure", false},
                               {"gos", true},
                               {"tc", 1},
                               {"riskAmount", 0.0},
                               {"isRisky", true},
                               {"isVelmor", false},
                               {"gameCost", 100.0},
                               {"isQuick", false}},
                              {{"k", "aah"}},
                              {{"k", "bag"}, {"gostergeId", 63}},
                              {{"k", "aak"}},
                              {{"k", "bab"}, {"token", 4}},
                              {{"k", "baa"}, {"from", 0}},
                              {{"k", "bab"}, {"token", 8}},
                              {{"k", "baa"}, {"from", 1}},
                              {{"k", "bad"}},
                              {{"k", "bae"}, {"thrownTile", 56}, {"hand", pairs}},
                          }));
}

TEST_F(GameE2ETest, AWatcherSitsDownWatchesTheOthersAndSeesAnotherPlayerFinishTheHand) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    countPushes();
    auto rec = [](const char* uid, int pos, const char* name) { return playerRecord(uid, pos, name, 4000); };

    server.expect("aac", {{"game", 6001}, {"isVelmor", false}})
        .reply(watchingJoinReply({rec("2002", 0, "Ali"), rec("3003", 1, "Banu")}, 50));
    service().joinGame(6001, false);
    settle([&] { return game().gameId() == 6001; });
    EXPECT_TRUE(game().isSpectating());
    EXPECT_EQ(game().getUIPos(0), 0) << "a watcher sees the owner at the bottom";
    EXPECT_TRUE(GameVars::canSit);

    server.expect("aam", {{"pos", 2}})
        .reply({{"k", "aam"}, {"result", 0}, {"pos", 2}, {"owner", false}, {"me", rec("1001", 2, "Zeynep A.")}});
    service().sit(2);
    settle([&] { return game().myPosition() == 2; });
    // Seats are turned so that the player's own is at the bottom: with four places, seat 0 seen
    // from seat 2 is (0 - 2 + 4) % 4 = 2, and seat 1 is 3.
    EXPECT_EQ(game().getUIPos(0), 2);
    EXPECT_EQ(game().getUIPos(1), 3);
    takeEvents();

    // Deniz watches, sits at 3 and leaves again.
    push({{"k", "caa"}, {"player", rec("4004", -1, "Deniz")}});
    push({{"k", "cad"}, {"player", rec("4004", 3, "Deniz")}});
    push({{"k", "cab"}, {"pos", 3}, {"ownerUid", "2002"}, {"uid", "4004"}});
    EXPECT_EQ(takeEvents(),
              (std::vector<std::string>{"spectatorsChanged", "systemMessage:Deniz masaya katıldı.", "playerJoined",
                                        "spectatorsChanged", "systemMessage:Deniz masaya oturdu.", "playersChanged",
                                        "canStartGame", "systemMessage:Deniz masadan ayrıldı.", "playerLeft:3"}));
    EXPECT_EQ(game().numPlayers(), 3);

    // Ali deals; Ali throws to Banu, Banu takes it and throws to the player.
    const std::vector<int> deck = {1, 14, 27, 40, 5, 18, 31, 44, 9, 22, 35, 48, 60, 73};
    push({{"k", "cac"},
          {"starterPos", 0},
          {"gosterge", 20},
          {"deck", deck},
          {"turnCount", 1},
          {"currentTurn", 1},
          {"uGameId", "h-6001-1"}});
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    // Three hands are dealt: 106 - 1 - 15 - 14 - 14 = 62.
    EXPECT_EQ(GameVars::pileCount, 62);
    takeCalls();
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 62}, {"token", 50}, {"nextPos", 1}});
    push({{"k", "baa"}, {"result", 0}, {"pileCount", 62}, {"from", 0}});
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 62}, {"token", 51}, {"nextPos", 2}});
    // The view is given screen positions, not seats: Ali's throw goes from 2 to 3, which is Banu,
    // and hers from 3 to 0, the player.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"updateRemainingTiles", "tileThrown(50)", "addTileToPile(tile, 2,3, animated)",
                                        "tileTakenFrom(3,3)", "updateRemainingTiles", "updateRemainingTiles",
                                        "tileThrown(51)", "addTileToPile(tile, 3,0, animated)", "turnCame(true)"}));
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);

    // The player draws and throws; then Ali finishes the hand.
    server.expect("baa", {{"from", 1}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 61}, {"from", 1}, {"token", 80}});
    service().takeTile(1);
    rack().putTile(std::make_shared<Tile>(80));
    settle([] { return GameVars::playerState == PlayerState::CAN_THROW; });
    ASSERT_TRUE(rack().removeTileById(80));
    // The turn passes from seat 2 to seat 0 because Deniz has left seat 3 empty.
    server.expect("bab", {{"token", 80}})
        .reply({{"k", "bab"}, {"result", 0}, {"pileCount", 61}, {"token", 80}, {"nextPos", 0}});
    service().throwTile(80);
    settle([&] { return game().currentPlayerPos() == 0; });
    takeEvents();

    push({{"k", "bae"},
          {"result", 0},
          {"hand", {{0, 1, 2, 3}, {13, 14, 15}, {26, 27, 28}, {41, 42, 43, 44}}},
          {"double", false},
          {"playerCount", 3},
          {"winnerChips", 150},
          {"gameCost", 50},
          {"isDouble", false},
          {"riskWon", 0},
          {"thrownTile", 45},
          {"riskAmount", 0}});
    EXPECT_FALSE(game().gameActive());
    EXPECT_EQ(GameTracker::gamesWon, 0);
    // The count alone proves little, since the player also held 14 after drawing and throwing 80,
    // and the winning groups add up to 4 + 3 + 3 + 4 = 14. Tile 41, looked up next, was never
    // dealt to the player, so it can come from Ali's hand alone.
    EXPECT_EQ(rack().numberOfTiles(), 14) << "the rack shows the winner's hand";
    EXPECT_EQ(rack().findTile(41), 0);
    ASSERT_EQ(events.back(), "gameEnded");
    EXPECT_EQ(std::get<GameEndedInfo>(payloads.back()).winner["name"], "Ali");

    // Leave the table.
    server.expect("aag").reply({{"k", "aag"}, {"result", 0}});
    service().leaveGame();
    // Empty seats show that the reply was applied and the table's state cleared, which the onTable
    // check below depends on.
    settle([&] { return game().seats().empty(); });
    EXPECT_FALSE(UserInfo::onTable);

    ASSERT_TRUE(server.verify());
    EXPECT_EQ(requests(), (std::vector<Json>{
                              {{"k", "aac"}, {"game", 6001.0}, {"isVelmor", false}},
                              {{"k", "aam"}, {"pos", 2}},
                              {{"k", "baa"}, {"from", 1}},
                              {{"k", "bab"}, {"token", 80}},
                              {{"k", "aag"}},
                          }));
}

}  // namespace
}  // namespace okey
