// A whole hand played by touch through the real table screen and its hit tests, with the headless
// app signed in to the scripted game server over a real socket: sit, start, show the indicator,
// throw by dragging onto the pile, take from the left pile, watch the other seat, draw from the
// deck, go double and finish by dragging onto the middle; then the next hand starts. Every
// request is checked field by field. Variants: a watcher who sits, a dropped connection, and the
// turn running out in the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/ui/Button.h"
#include "support/AppE2EFixture.h"
#include "support/Screenshot.h"
#include "utils/ViewManager.h"
#include "views/game/EndingAnim.h"
#include "views/game/GameConstants.h"
#include "views/game/Notifier.h"
#include "views/game/VGame.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using Harness = platform::testing::Harness;

class TableHandE2ETest : public testing::ServerE2EFixture {
protected:
    void SetUp() override {
        ServerE2EFixture::SetUp();
        GameLayers::reset();
        GameVars::reset();
        GameTracker::reset();
        // Pings and chip refreshes go at their own moments; they are checked in the request list.
        server.tolerate("xxx");
        server.tolerate("aak");
        server.tolerate("aai");  // the lobby's list, asked for before the table opens
    }
    void TearDown() override {
        ServerE2EFixture::TearDown();
        GameLayers::reset();
        GameVars::reset();
        GameTracker::reset();
    }

    void signIn() {
        scriptSignIn();
        startAndLoad();
        AppEvent activated(AppEvent::APP_ACTIVATED);
        activated.args = 0.0;
        bus().dispatch(activated);
        ASSERT_TRUE(waitForFacebookButton(10s));
        ASSERT_TRUE(h.tap(*facebookButton()));
        ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }, 10s));
    }
    bool settle(const std::function<bool()>& done = [] { return true; }) {
        return pumpUntil([&] { return server.scriptDone() && done(); }, 10s);
    }
    void push(const Json& m) {
        const int before = pushes;
        server.push(m);
        ASSERT_TRUE(pumpUntil([&] { return pushes > before; })) << m.dump();
        h.advance(0.5);  // flights land
    }
    void countPushes() {
        for (const char* t : {"playerSit", "playerCame", "playerLeave", "playerStand", "playerGameStarted", "takeTile",
                              "throwTile", "gameComplete", "double", "gosterge"})
            listeners += bus().listen(t, [this](platform::mvc::Event&) { ++pushes; });
    }
    // What the client sent after signing in, each without its "ts", pings left out.
    std::vector<Json> requests() {
        std::vector<Json> out;
        for (auto m : server.receivedMessages()) {
            EXPECT_TRUE(m["ts"].is_number_integer()) << m.dump();
            m.erase("ts");
            const std::string k = m.value("k", "");
            if (k != "oaa" && k != "aaa" && k != "xxx" && k != "aai") out.push_back(m);
        }
        return out;
    }

    VGame& table() { return *std::static_pointer_cast<VGame>(ViewManager::instance().getView(ViewKeys::GAME)); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }
    ServiceManager& service() { return root->context()->injector().get<ServiceManager>(); }
    Istaka& rack() { return *GameLayers::istaka; }
    TilePtr onRack(int id) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 12; ++c)
                if (auto t = rack().tileAt(r, c); t && t->id() == id) return t;
        return nullptr;
    }
    static platform::display::Point centre(const platform::display::Node& n) { return Harness::centreOf(n); }
    platform::display::Point throwArea() {
        // Over pile 1's background, inside the throw area.
        return centre(*GameLayers::dropLayer->childByName("pileBg1"));
    }
    platform::display::Point middle() { return centre(*GameLayers::middleGroupLayer->childByName("middleBg")); }
    platform::display::Point emptySlot() {
        const auto p = rack().localToGlobal(rack().findPosition(1, 11));
        return {p.x + 10, p.y + 20};
    }
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }

    void screenshot(const std::string& name) { testsupport::writeScreenshot(h, name); }

    // Opens a table of two as its owner (seat 0) with Ali sitting down at seat 1.
    void openTableWithAli() {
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
        service().createGame(100, 0, false, false, 1, true);
        ASSERT_TRUE(settle([&] { return ViewManager::instance().isOpen(ViewKeys::GAME); }));
        h.advanceFrames(2);
        push({{"k", "cad"}, {"player", playerRecord("2002", 1, "Ali Veli")}});
    }

    // The owner's start button, answered by the deal.
    void startHand(int starter, const std::vector<int>& deck, int gosterge, const char* handId) {
        server.expect("aah")
            .reply({{"k", "aah"}, {"result", 0}})
            .reply({{"k", "cac"},
                    {"starterPos", starter},
                    {"gosterge", gosterge},
                    {"deck", deck},
                    {"turnCount", 1},
                    {"currentTurn", 1},
                    {"uGameId", handId}});
        h.advance(1);  // the notifier's shake
        ASSERT_TRUE(h.tap(*table().notifier->startButton()));
        ASSERT_TRUE(settle([&] { return game().gameActive(); }));
    }

    platform::core::ConnectionBag listeners;
    int pushes = 0;
};

TEST_F(TableHandE2ETest, AWholeHandByTouchThenTheNextHandStarts) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    countPushes();
    ASSERT_NO_FATAL_FAILURE(openTableWithAli());
    EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::FOOTER));
    EXPECT_EQ(h.text(table().frameAt(1)->childByName("frameName")), "Ali V.");

    // Start: the owner's button on the notifier.
    // Six pairs, the indicator's other copy (63) and two loose tiles: the player starts with 15.
    const std::vector<int> deal = {0, 52, 13, 65, 26, 78, 39, 91, 1, 53, 2, 54, 63, 40, 41};
    server.expect("aah")
        .reply({{"k", "aah"}, {"result", 0}})
        .reply({{"k", "cac"},
                {"starterPos", 0},
                {"gosterge", 11},
                {"deck", deal},
                {"turnCount", 1},
                {"currentTurn", 1},
                {"uGameId", "h-5001-1"}});
    h.advance(1);  // the notifier's shake
    ASSERT_TRUE(h.tap(*table().notifier->startButton()));
    ASSERT_TRUE(settle([&] { return game().gameActive(); }));
    h.advanceFrames(2);
    EXPECT_EQ(rack().numberOfTiles(), 15);
    EXPECT_FALSE(h.shown(table().notifier.get()));
    EXPECT_TRUE(table().frameAt(0)->active());
    screenshot("hand_dealt");

    // Show the indicator: its other copy dragged onto the middle in the first round.
    server.expect("bag", {{"gostergeId", 63}})
        .reply({{"k", "bag"}, {"result", 0}, {"pos", 0}, {"rewardGiven", true}, {"reward", 50}});
    ASSERT_TRUE(h.drag(*onRack(63), middle()));
    ASSERT_TRUE(settle([] { return GameVars::gostergeShown; }));
    EXPECT_TRUE(onRack(63)) << "the shown tile goes back to the rack";
    h.advanceFrames(2);
    EXPECT_EQ(table().alert().text(), "Zeynep A. gösterge yaptı ve $50 Çip kazandı.");

    // Throw by dragging onto the pile.
    server.expect("bab", {{"token", 40}})
        .reply({{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", 40}, {"nextPos", 1}});
    ASSERT_TRUE(h.drag(*onRack(40), throwArea()));
    EXPECT_EQ(table().pileAt(1)->getTopmost()->id(), 40);
    ASSERT_TRUE(settle([&] { return game().currentPlayerPos() == 1; }));
    h.advanceFrames(2);
    EXPECT_TRUE(table().frameAt(1)->active()) << "the ring moved to Ali";

    // Ali takes it and throws to the player.
    push({{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}});
    EXPECT_EQ(table().pileAt(1)->count(), 0);
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", 90}, {"nextPos", 0}});
    ASSERT_EQ(table().pileAt(0)->count(), 1);
    screenshot("hand_my_turn");

    // Take from the left pile by dragging its top onto the rack; throw another tile.
    server.expect("baa", {{"from", 0}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}, {"token", 90}});
    ASSERT_TRUE(h.drag(*table().pileAt(0)->getTopmost(), emptySlot()));
    ASSERT_TRUE(settle([] { return GameVars::playerState == PlayerState::CAN_THROW; }));
    EXPECT_TRUE(onRack(90));
    server.expect("bab", {{"token", 41}})
        .reply({{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", 41}, {"nextPos", 1}});
    ASSERT_TRUE(h.drag(*onRack(41), throwArea()));
    ASSERT_TRUE(settle([&] { return game().currentPlayerPos() == 1; }));

    // Ali draws from the deck (a face-down tile flies to his seat) and throws.
    push({{"k", "baa"}, {"result", 0}, {"pileCount", 75}, {"from", 1}});
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 75}, {"token", 92}, {"nextPos", 0}});
    EXPECT_EQ(h.text(&table().countText()), "75");

    // Draw from the deck by dragging the offered tile onto the rack: the indicator's face.
    server.expect("baa", {{"from", 1}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 74}, {"from", 1}, {"token", 11}});
    auto draw = table().offeredDrawTile();
    ASSERT_TRUE(draw);
    ASSERT_TRUE(h.drag(*draw, emptySlot()));
    ASSERT_TRUE(settle([] { return GameVars::playerState == PlayerState::CAN_THROW; }));
    EXPECT_EQ(draw->id(), 11);
    EXPECT_EQ(rack().numberOfTiles(), 15);

    // Go double through its dialog.
    server.expect("bad").reply({{"k", "bad"}, {"result", 0}, {"pos", 0}});
    ASSERT_TRUE(h.tap(table().doubleButton()));
    ASSERT_TRUE(pumpUntil([&] { return dialogTitle() == "Çifte Git"; }));
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
    ASSERT_TRUE(settle([&] { return game().isDouble(); }));
    h.advanceFrames(2);
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
    EXPECT_TRUE(table().frameAt(0)->childByName("frameDouble")->visible);
    screenshot("hand_double");

    // Finish by dragging the loose tile onto the middle: seven pairs.
    Json sentHand;
    server
        .expect(
            "bae",
            [&](const Json& m) {
                sentHand = m.value("hand", Json());
                return m.value("thrownTile", -1) == 90;
            },
            "the finish with 90")
        .replyWith([](const Json& m) {
            return Json{{"k", "bae"},       {"result", 0},         {"hand", m["hand"]}, {"double", true},
                        {"playerCount", 2}, {"winnerChips", 2800}, {"gameCost", 100},   {"isDouble", true},
                        {"riskWon", false}, {"thrownTile", 90},    {"riskAmount", 0}};
        });
    ASSERT_TRUE(h.drag(*onRack(90), middle()));
    ASSERT_TRUE(settle([&] { return !game().gameActive(); }));
    std::vector<std::vector<int>> pairs;
    for (const auto& p : sentHand) pairs.push_back(p.get<std::vector<int>>());
    for (auto& p : pairs) std::ranges::sort(p);
    std::ranges::sort(pairs);
    EXPECT_EQ(pairs,
              (std::vector<std::vector<int>>{{0, 52}, {1, 53}, {2, 54}, {11, 63}, {13, 65}, {26, 78}, {39, 91}}));
    // The panel holds with the finishing tile in its place (flight, pulse, darkening, slide).
    h.advance(3.7);
    EXPECT_TRUE(table().ending());
    screenshot("hand_won");
    EXPECT_EQ(GameTracker::gamesWon, 1);

    // After the end-of-hand display and the pause, the owner starts the next hand.
    h.advance(EndingAnim::TOTAL);
    EXPECT_FALSE(table().ending());
    h.advance(Notifier::POST_GAME_SECONDS + 1.5);
    server.expect("aah")
        .reply({{"k", "aah"}, {"result", 0}})
        .reply({{"k", "cac"},
                {"starterPos", 1},
                {"gosterge", 30},
                {"deck", {3, 16, 29, 42, 5, 18, 31, 44, 6, 19, 32, 45, 7, 20}},
                {"turnCount", 1},
                {"currentTurn", 1},
                {"uGameId", "h-5001-2"}});
    ASSERT_TRUE(h.tap(*table().notifier->startButton()));
    ASSERT_TRUE(settle([&] { return game().gameActive(); }));
    h.advanceFrames(2);
    EXPECT_EQ(rack().numberOfTiles(), 14);
    EXPECT_TRUE(table().frameAt(1)->active());

    ASSERT_TRUE(server.verify());
    auto sent = requests();
    ASSERT_FALSE(sent.empty());
    // The finish's hand was compared above as pairs; here its place in the order.
    for (auto& m : sent)
        if (m["k"] == "bae") m["hand"] = "pairs";
    EXPECT_EQ(sent, (std::vector<Json>{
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
                        {{"k", "aak"}},  // the hand's start
                        {{"k", "bag"}, {"gostergeId", 63}},
                        {{"k", "aak"}},  // after the indicator's reward
                        {{"k", "bab"}, {"token", 40}},
                        {{"k", "baa"}, {"from", 0}},
                        {{"k", "bab"}, {"token", 41}},
                        {{"k", "baa"}, {"from", 1}},
                        {{"k", "bad"}},
                        {{"k", "bae"}, {"thrownTile", 90}, {"hand", "pairs"}},
                        {{"k", "aak"}},  // the hand's end
                        {{"k", "aah"}},
                        {{"k", "aak"}},  // the next hand's start
                    }));
}

TEST_F(TableHandE2ETest, AWatcherSitsDownAndDrawsFromTheDeckInTheHandThatFollows) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    countPushes();
    server.expect("aac", {{"game", 6001}})
        .reply(watchingJoinReply({playerRecord("2002", 0, "Ali Veli"), playerRecord("3003", 1, "Banu Er")}, 50));
    service().joinGame(6001, false);
    ASSERT_TRUE(settle([&] { return ViewManager::instance().isOpen(ViewKeys::GAME); }));
    h.advanceFrames(2);
    EXPECT_EQ(h.text(table().frameAt(0)->childByName("frameName")), "Ali V.") << "a watcher sees the owner below";
    EXPECT_EQ(table().notifier->text(), "Boş bir yere oturunuz.");

    // The sit button of the top frame asks for the seat across from the owner.
    server.expect("aam", {{"pos", 2}})
        .reply(
            {{"k", "aam"}, {"result", 0}, {"pos", 2}, {"owner", false}, {"me", playerRecord("1001", 2, "Zeynep A.")}});
    ASSERT_TRUE(h.tap(*table().frameAt(2)->childByName("frameSit")));
    ASSERT_TRUE(settle([&] { return game().myPosition() == 2; }));
    h.advanceFrames(2);
    EXPECT_EQ(h.text(table().frameAt(0)->childByName("frameName")), "Zeynep A.");
    EXPECT_EQ(h.text(table().frameAt(2)->childByName("frameName")), "Ali V.");
    EXPECT_EQ(h.text(table().frameAt(3)->childByName("frameName")), "Banu E.");
    EXPECT_FALSE(h.shown(table().frameAt(1)->childByName("frameSit"))) << "seated: no more sitting";

    // Ali deals; Ali throws to Banu, Banu to the player; the player draws from the deck.
    push({{"k", "cac"},
          {"starterPos", 0},
          {"gosterge", 20},
          {"deck", {1, 14, 27, 40, 5, 18, 31, 44, 9, 22, 35, 48, 60, 73}},
          {"turnCount", 1},
          {"currentTurn", 1},
          {"uGameId", "h-6001-1"}});
    EXPECT_TRUE(table().frameAt(2)->active());
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 61}, {"token", 50}, {"nextPos", 1}});
    EXPECT_EQ(table().pileAt(3)->count(), 1) << "Ali's throw lies before Banu";
    push({{"k", "bab"}, {"result", 0}, {"pileCount", 61}, {"token", 51}, {"nextPos", 2}});
    EXPECT_EQ(table().pileAt(0)->count(), 1) << "Banu's throw lies before the player";
    server.expect("baa", {{"from", 1}})
        .reply({{"k", "baa"}, {"result", 0}, {"pileCount", 60}, {"from", 1}, {"token", 80}});
    ASSERT_TRUE(h.drag(*table().offeredDrawTile(), emptySlot()));
    ASSERT_TRUE(settle([] { return GameVars::playerState == PlayerState::CAN_THROW; }));
    EXPECT_TRUE(onRack(80));
    ASSERT_TRUE(server.verify());
    const auto sent = requests();
    EXPECT_EQ(sent, (std::vector<Json>{{{"k", "aac"}, {"game", 6001.0}, {"isVelmor", false}},
                                       {{"k", "aam"}, {"pos", 2}},
                                       {{"k", "aak"}},
                                       {{"k", "baa"}, {"from", 1}}}));
}

TEST_F(TableHandE2ETest, AHandToAnEmptyDeckEndsForAllAndTheNextHandStartsClean) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    countPushes();
    ASSERT_NO_FATAL_FAILURE(openTableWithAli());
    ASSERT_NO_FATAL_FAILURE(startHand(0, {0, 52, 13, 65, 26, 78, 39, 91, 1, 53, 2, 54, 63, 40, 41}, 11, "h-5001-1"));
    h.advanceFrames(2);

    // The player goes double, then the last throw empties the deck.
    server.expect("bad").reply({{"k", "bad"}, {"result", 0}, {"pos", 0}});
    ASSERT_TRUE(h.tap(table().doubleButton()));
    ASSERT_TRUE(pumpUntil([&] { return dialogTitle() == "Çifte Git"; }));
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
    ASSERT_TRUE(settle([&] { return game().isDouble(); }));
    h.advanceFrames(2);
    ASSERT_TRUE(h.shown(&table().thrownTilesButton()));
    server.expect("bab", {{"token", 40}})
        .reply({{"k", "bab"}, {"result", 0}, {"pileCount", 0}, {"token", 40}, {"nextPos", 1}});
    ASSERT_TRUE(h.drag(*onRack(40), throwArea()));
    ASSERT_TRUE(settle([&] { return !game().gameActive(); }));
    h.advanceFrames(2);

    // Over for everyone with no winner: nothing of the hand is left, the notifier is back.
    EXPECT_FALSE(table().ending());
    EXPECT_EQ(rack().numberOfTiles(), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(table().pileAt(k)->count(), 0) << "pile " << k;
    EXPECT_FALSE(h.shown(&table().doubleButton()));
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    for (int u = 0; u < 4; ++u) {
        EXPECT_FALSE(table().frameAt(u)->active()) << "ring of seat " << u;
        EXPECT_FALSE(h.shown(table().frameAt(u)->childByName("frameDouble"))) << "2x of seat " << u;
    }
    EXPECT_TRUE(h.shown(table().notifier.get()));
    EXPECT_EQ(GameTracker::gamesWon, 0);
    screenshot("hand_deck_empty");

    // After the pause the owner starts the next hand.
    h.advance(Notifier::POST_GAME_SECONDS + 1.5);
    EXPECT_EQ(table().notifier->text(), "OYUNU BAŞLAT");
    ASSERT_NO_FATAL_FAILURE(startHand(1, {3, 16, 29, 42, 5, 18, 31, 44, 6, 19, 32, 45, 7, 20}, 30, "h-5001-2"));
    h.advanceFrames(2);
    EXPECT_FALSE(game().isDouble());
    EXPECT_FALSE(h.shown(table().frameAt(0)->childByName("frameDouble")));
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    EXPECT_TRUE(table().frameAt(1)->active());
    screenshot("hand_after_deck_empty");
    // The double button is on top and answers.
    ASSERT_TRUE(h.tap(table().doubleButton()));
    EXPECT_TRUE(pumpUntil([&] { return dialogTitle() == "Çifte Git"; }));
    ASSERT_TRUE(server.verify());
}

// A hand of two in which Ali (seat 1) starts and throws 90 to the player.
class RunningHandE2ETest : public TableHandE2ETest {
protected:
    void startWithAliFirst() {
        ASSERT_NO_FATAL_FAILURE(signIn());
        countPushes();
        ASSERT_NO_FATAL_FAILURE(openTableWithAli());
        ASSERT_NO_FATAL_FAILURE(startHand(1, HAND, 11, "h-5001-1"));
        push({{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", 90}, {"nextPos", 0}});
        ASSERT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    }
    static inline const std::vector<int> HAND = {0, 52, 13, 65, 26, 78, 39, 91, 1, 53, 2, 54, 63, 40};
};

TEST_F(RunningHandE2ETest, TheTurnRunsOutInTheBackgroundAndTheServerThrowsForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(startWithAliFirst());
    server.expect("baf").replyWith([](const Json&) {
        return Json{{"k", "bab"}, {"result", 1004}, {"pileCount", 75}, {"token", 40}, {"nextPos", 1}};
    });
    h.background(GameConstants::TURN_TIME + 1);
    ASSERT_TRUE(settle([&] { return game().currentPlayerPos() == 1; }));
    h.advance(0.5);
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_FALSE(onRack(40)) << "the server's throw left the rack";
    ASSERT_TRUE(table().pileAt(1)->getTopmost());
    EXPECT_EQ(table().pileAt(1)->getTopmost()->id(), 40);
    EXPECT_FALSE(table().offeredDrawTile()) << "no draw tile is left on the deck";
    EXPECT_TRUE(table().frameAt(1)->active());
    ASSERT_TRUE(server.verify());
}

TEST_F(RunningHandE2ETest, LeavingOnTheOwnTurnAndJoiningAnotherTableShowsEmptyPiles) {
    ASSERT_NO_FATAL_FAILURE(startWithAliFirst());
    ASSERT_EQ(table().pileAt(0)->count(), 1);
    server.tolerate("aaf");  // the table list of the room
    // The server plays the leaver's turn before it answers: the tile is still flying when the
    // table closes.
    server.expect("aag")
        .reply({{"k", "bab"}, {"result", 1004}, {"pileCount", 75}, {"token", 40}, {"nextPos", 1}})
        .reply({{"k", "aag"}, {"result", 0}});
    ASSERT_TRUE(h.tap(table().menuButton()));
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*table().menu().childByName("gameMenuItem1")));
    ASSERT_TRUE(pumpUntil([&] { return dialogTitle() == "Masadan Kalk"; }));
    h.advance(0.5);
    ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
    ASSERT_TRUE(settle([&] { return !ViewManager::instance().isOpen(ViewKeys::GAME); }));

    server.expect("aac", {{"game", 6001}})
        .reply(watchingJoinReply({playerRecord("3003", 0, "Banu Er"), playerRecord("4004", 1, "Cem Kaya")}, 50));
    service().joinGame(6001, false);
    ASSERT_TRUE(settle([&] { return ViewManager::instance().isOpen(ViewKeys::GAME); }));
    h.advance(0.5);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(table().pileAt(k)->count(), 0) << "pile " << k;
    EXPECT_EQ(h.text(table().frameAt(0)->childByName("frameName")), "Banu E.");
    ASSERT_TRUE(server.verify());
}

TEST_F(RunningHandE2ETest, ADroppedConnectionIsRestoredWithTheGroundAndTheTurnLeft) {
    ASSERT_NO_FATAL_FAILURE(startWithAliFirst());
    const Json reply = {
        {"k", "raa"},
        {"result", 0},
        {"roomId", 3},
        {"chips", 2400},
        {"inGame", true},
        {"gameId", 5001},
        {"uGameId", "h-5001-1"},
        {"players", {playerRecord("1001", 0, "Zeynep A.", 2400), playerRecord("2002", 1, "Ali Veli", 2900)}},
        {"spectators", Json::array()},
        {"ownerPos", 0},
        {"myPos", 0},
        {"active", true},
        {"myHand", HAND},
        {"isDouble", false},
        {"pileCount", 70},
        {"currentTurn", 0},
        {"timeLeft", 8},
        {"ground", {Json::array({40, 41}), Json::array({90, 92}), Json::array(), Json::array()}},
        {"gosterge", 11}};
    server.awaitConnection().expect("raa", {{"uid", "1001"}}).reply(reply);
    server.disconnect();
    ASSERT_TRUE(settle([&] { return GameVars::pileCount == 70; }));
    h.advance(0.5);
    ASSERT_EQ(table().pileAt(1)->count(), 2);
    EXPECT_EQ(table().pileAt(1)->getTopmost()->id(), 41);
    ASSERT_EQ(table().pileAt(0)->count(), 2);
    EXPECT_EQ(table().pileAt(0)->getTopmost()->id(), 92);
    EXPECT_TRUE(table().pileAt(0)->getTopmost()->touchable) << "the player's turn again, 14 tiles";
    EXPECT_EQ(rack().numberOfTiles(), 14);
    EXPECT_TRUE(table().frameAt(0)->active());
    // The turn goes on with the 8 s the server gave.
    server.expect("baf").reply({{"k", "bab"}, {"result", 1004}, {"pileCount", 69}, {"token", 40}, {"nextPos", 1}});
    h.advance(6.5);  // 7 s since the restore
    EXPECT_FALSE(server.scriptDone());
    h.advance(1.5);
    ASSERT_TRUE(settle([&] { return game().currentPlayerPos() == 1; }));
    ASSERT_TRUE(server.verify());
}

}  // namespace
}  // namespace okey
