// The hand half of the game model: the deal, takes, throws, going double, the end and the restore.
#include "GameModelFixture.h"
#include "objects/GameEndedInfo.h"
#include "objects/RestoredGame.h"
#include "support/TableMessageBuilders.h"

namespace okey::test {
namespace {

// Turns the steps of a hand into server pushes. Start with seat(), then deal(); throwPush() moves
// the turn to `nextPos`, while takePush() names no seat and so counts for whoever is on turn.
class Hand : public GameModelFixture {
protected:
    // Seats the player at `me` among players at `seats`, the owner at `owner`, the table open.
    void seat(std::vector<int> seats, int me, int owner = 0) {
        // The table is opened before the join reply, so that the reply and later pushes find the
        // view and rack in GameLayers.
        openTable();
        Json players = Json::array();
        // The local record has uid "100", the others seat + 1. With `me` at -1 no seat matches, so
        // all the records are strangers and the player only watches.
        for (int s : seats)
            players.push_back(s == me ? record("100", s, "Ayşe") : record(std::to_string(s + 1), s, "P"));
        server(joinReply(owner, me, players));
    }
    // Ids in steps of 3: hand(14) is 0, 3, ... 39 and hand(15) adds 42. Starts of 0, 1 and 2 give
    // hands with no id in common, so a tile found on the rack tells which hand it came from.
    static std::vector<int> hand(int n, int from = 0) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(from + i * 3);
        return ids;
    }
    // The ids are sent as given: a test where the local player starts must pass hand(15) itself if
    // the extra tile matters. The default indicator 11 makes 12 the okey.
    void deal(int starter, int gosterge = 11, std::vector<int> ids = hand(14), std::string uGameId = "h1") {
        server({{"k", "cac"},
                {"starterPos", starter},
                {"gosterge", gosterge},
                {"deck", ids},
                {"turnCount", 1},
                {"currentTurn", 1},
                {"uGameId", uGameId}});
    }
    // `token` is the thrown tile and `nextPos` the seat to play next. The thrower is not in the
    // message; the model takes it to be the current player.
    void throwPush(int token, int nextPos, int result = 0, int pileCount = 60) {
        server({{"k", "bab"}, {"result", result}, {"pileCount", pileCount}, {"token", token}, {"nextPos", nextPos}});
    }
    // `from` is 0 for the pile and 1 for the deck. The token is given for the player's own take
    // and left out for another seat's.
    void takePush(int from, std::optional<int> token = {}, int pileCount = 60) {
        Json m = {{"k", "baa"}, {"result", 0}, {"pileCount", pileCount}, {"from", from}};
        if (token) m["token"] = *token;
        server(m);
    }
};

// The deal message has no pile count, so the model works it out from 106 tiles: 14 for each
// player, one extra for the starter and one indicator. Two players leave 106 - 28 - 2 = 76, three
// leave 62 and four leave 48.
TEST_F(Hand, ADealCountsTheDeckByThePlayersAndPutsEachDeviceInItsState) {
    struct Case {
        std::vector<int> seats;
        int me, starter;
        int pileCount;
        PlayerState state;
    };
    for (const auto& tc :
         {Case{{0, 2}, 0, 0, 76, PlayerState::CAN_THROW}, Case{{0, 1, 3}, 1, 0, 62, PlayerState::NOT_MY_TURN},
          Case{{0, 1, 2, 3}, 3, 3, 48, PlayerState::CAN_THROW}}) {
        SCOPED_TRACE(tc.seats.size());
        seat(tc.seats, tc.me);
        clearRecords();
        // The starter holds 15 tiles and throws without taking first, hence CAN_THROW rather than
        // CAN_TAKE.
        deal(tc.starter, 11, hand(tc.starter == tc.me ? 15 : 14));
        EXPECT_EQ(GameVars::pileCount, tc.pileCount);
        EXPECT_EQ(GameVars::playerState, tc.state);
        EXPECT_TRUE(GameVars::isFirstRound);
        EXPECT_TRUE(game().gameActive());
        EXPECT_EQ(game().lastActiveGameId(), "h1");
        EXPECT_EQ(GameVars::gostergeId(), 11);
        EXPECT_EQ(GameVars::okeyFace(), 12);
        EXPECT_EQ(GameVars::myTurn, tc.starter == tc.me);
        EXPECT_EQ(rack().numberOfTiles(), tc.starter == tc.me ? 15 : 14);
        // A seated player gets a third view call, which is counted but not compared. The spectator
        // below gets just the two named ones.
        ASSERT_EQ(view->calls.size(), 3u);
        EXPECT_EQ(view->calls[0], "cleanGameArea");
        EXPECT_EQ(view->calls[1], "initGame");
        EXPECT_EQ(events, (std::vector<std::string>{"gameStarted"}));
        EXPECT_EQ(sound.plays, (std::vector<std::string>{"game_started"}));
    }
    // A spectator is told first and is dealt nothing.
    seat({0, 1}, -1);
    clearRecords();
    // The hand passed here never reaches a rack; what matters is the order, with the spectator
    // event ahead of the general one.
    deal(1);
    EXPECT_EQ(events, (std::vector<std::string>{"gameStartedForSpectators", "gameStarted"}));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"cleanGameArea", "initGame"}));
}

// openTable() is left out on purpose: the join must set the indicator and okey in GameVars without
// a table view or rack in the registry, and open the GAME screen itself.
TEST_F(Hand, JoiningARunningHandSetsTheIndicatorAndOkeyEvenBeforeTheTableWasEverOpened) {
    std::shared_ptr<Tile> before;
    // The same indicator twice running keeps its tile; another gets its own.
    for (auto [indicator, okey] : {std::pair{12, 0}, {64, 0}, {5, 6}, {51, 39}, {51, 39}, {103, 39}, {0, 1}}) {
        Json join = joinReply(0, -1, {record("1", 0, "Ali"), record("2", 1, "Banu")});
        join["gameActive"] = true;
        join["gosterge"] = indicator;
        join["pileCount"] = 40;
        server(join);
        // The okey is the next number in the indicator's colour, 13 wrapping to 1, given as a
        // first-copy id. Indicator 64 is 52 + 12, the second red 13, so the okey is 0; 51 and 103
        // are both yellow 13 and give 39.
        EXPECT_EQ(GameVars::okeyFace(), okey) << indicator;
        EXPECT_EQ(GameVars::gosterge->id(), indicator);
        // Both sides must agree: the Tile object is kept exactly when the indicator id repeats.
        // Only the second 51 does; on the first pass `before` is null and both sides are false.
        EXPECT_EQ(before && before->id() == indicator, before == GameVars::gosterge) << indicator;
        before = GameVars::gosterge;
        // The join is given no seat on turn, so there is none until a throw names the next one.
        EXPECT_EQ(game().currentPlayerPos(), -1);
        EXPECT_EQ(GameVars::pileCount, 40);
        EXPECT_EQ(GameVars::lastThrown, GameVars::NONE_THROWN);
    }
    EXPECT_TRUE(vm.isOpen(ViewKeys::GAME));
}

TEST_F(Hand, AnotherSeatsTakeAnimatesFromThePileItTookFromAndLeavesTheLocalStateAlone) {
    seat({0, 1, 2}, 0);
    deal(0, 11, hand(15));
    // The table view would set this when the tile is dropped. No drop happens here, so the test
    // sets it before confirming the throw.
    GameVars::playerState = PlayerState::WAITING_THROW;
    throwPush(hand(15)[0], 1);  // my throw: seat 1 now takes it from pile 1
    clearRecords();
    takePush(0);
    // The take belongs to seat 1, so the local player must not slip into CAN_THROW.
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_EQ(events, (std::vector<std::string>{"tileTaken:1"}));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"tileTakenFrom(1,1)", "updateRemainingTiles"}));

    // With the local player at seat 0, screen seats equal table seats, so seat 2 takes from pile
    // 2.
    throwPush(90, 2);  // seat 1 throws to seat 2, which takes from its own pile
    clearRecords();
    takePush(0);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"tileTakenFrom(2,2)", "updateRemainingTiles"}));
    clearRecords();
    // A deck take names just the taker's screen seat, and the new count of 59 must be stored.
    takePush(1, {}, 59);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"tileTakenFromMidBy(2)", "updateRemainingTiles"}));
    EXPECT_EQ(GameVars::pileCount, 59);
}

// A join in mid-hand leaves the current seat at -1. The moves that follow must still update the
// counts and the pile without using -1 as a seat.
TEST_F(Hand, AfterJoiningARunningHandMovesBeforeTheFirstThrowHaveNoSeatToShow) {
    openTable();
    Json join = joinReply(0, 2, {record("1", 0, "Ali"), record("2", 1, "B"), record("100", 2, "Ayşe")});
    join["gameActive"] = true;
    join["gosterge"] = 7;
    server(join);
    clearRecords();
    // Nobody is known to be on turn, so this take refreshes the remaining count and nothing else.
    takePush(1);
    throwPush(33, 1);
    EXPECT_TRUE(eventsOf({"tileTaken"}).empty()) << "no screen seat -1 goes out";
    // With the thrower unknown, the tile is put on its pile without animation. Pile 3 is seat 1
    // seen from seat 2: (1 - 2 + 4) % 4 = 3.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"updateRemainingTiles", "updateRemainingTiles", "tileThrown(33)",
                                                     "addTileToPile(tile, 0,3)"}));
    EXPECT_EQ(game().currentPlayerPos(), 1);
    // The end of the hand before any throw has no winner to name.
    game().joinGame(testsupport::joined({.myPos = 2,
                                         .players = join["players"],
                                         .turnCount = 1,
                                         .currentTurn = 1,
                                         .gameActive = true,
                                         .gosterge = 7,
                                         .pileCount = 40}));
    clearRecords();
    // The second join cleared the seat that the throw had set. The winner is normally the current
    // player, so here it must come out null and not as a lookup of seat -1.
    server({{"k", "bae"}, {"result", 0}, {"hand", Json::array()}, {"playerCount", 3}, {"winnerChips", 10}});
    ASSERT_EQ(events, (std::vector<std::string>{"gameEnded"}));
    EXPECT_TRUE(std::get<GameEndedInfo>(payloads[0]).winner.is_null());
}

// A take is accepted only in CAN_TAKE. A tile from the pile is remembered in lastTakenTile; one
// from the deck is not.
TEST_F(Hand, TheOwnTakeMovesToThrowingAndOnlyAPileTakeIsRemembered) {
    seat({0, 1}, 1);
    deal(0, 11, hand(14, 1));
    throwPush(77, 1);
    ASSERT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    EXPECT_EQ(view->calls.back(), "turnCame(false)");

    clearRecords();
    takePush(0, 77);
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_THROW);
    EXPECT_EQ(GameVars::lastTakenTile, 77);
    EXPECT_FALSE(GameVars::isFirstRound);
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"removeMidTakableTile", "disableLeftTouch", "updateRemainingTiles"}));
    // The model's copy of the server's hand must grow as well, because later repairs compare the
    // rack against it.
    EXPECT_EQ(rack().serverHand()->back(), 77);

    // The same reply again in the same turn was applied already.
    clearRecords();
    // The first reply moved the state to CAN_THROW, so the state check alone turns the repeat
    // away. It leaves a log line and not even a refresh of the remaining count.
    takePush(0, 77);
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(net.log.contains("\t\tGameState != canTake = 3"));

    // From the deck: the drawn tile gets its id, the pile take stays as it was.
    GameVars::playerState = PlayerState::CAN_TAKE;
    // Cleared so that the 77 from the pile take cannot hide what the deck take does to it.
    GameVars::lastTakenTile = -1;
    clearRecords();
    takePush(1, 80);
    EXPECT_EQ(view->calls.front(), "tileTakenFromMid(80)");
    EXPECT_EQ(GameVars::lastTakenTile, -1);
}

// Where a throw lands: on the pile of the next seat to play, or pile 1 for the viewpoint's own.
TEST_F(Hand, ThrowsLandOnThePileOfTheNextSeatAndTheViewpointsOwnOnPileOne) {
    // Expected numbers are screen positions: (seat - me + 4) % 4, with a spectator looking from
    // seat 0. Seated at 2, a throw from seat 0 to seat 1 goes from 2 to pile 3. The player's own
    // throw is the exception and belongs on pile 1 even when the next seat is across.
    struct Case {
        const char* what;
        std::vector<int> seats;
        int me, starter, next;
        std::string flight;  // addTileToPile(tile, from, pile, animated), or none
    };
    const std::vector<Case> cases = {
        {"two across: theirs onto my take pile", {0, 2}, 0, 2, 0, "addTileToPile(tile, 2,0, animated)"},
        {"two across: mine need no flight", {0, 2}, 0, 0, 2, ""},
        {"three: left neighbour to me", {0, 1, 3}, 0, 3, 0, "addTileToPile(tile, 3,0, animated)"},
        {"three: seat 1 to seat 3", {0, 1, 3}, 0, 1, 3, "addTileToPile(tile, 1,3, animated)"},
        {"four, seated at 2: seat 0 to seat 1", {0, 1, 2, 3}, 2, 0, 1, "addTileToPile(tile, 2,3, animated)"},
        {"watching: the owner's throw", {0, 1}, -1, 0, 1, "addTileToPile(tile, 0,1, animated)"},
        {"watching: the other's throw", {0, 1}, -1, 1, 0, "addTileToPile(tile, 1,0, animated)"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        seat(tc.seats, tc.me);
        deal(tc.starter, 11, hand(tc.starter == tc.me ? 15 : 14));
        // Without this the push would not be the confirmation of a throw the player has made.
        if (tc.starter == tc.me) GameVars::playerState = PlayerState::WAITING_THROW;
        clearRecords();
        // The player's own throw must be a tile from the dealt hand; 100 is outside hand(14),
        // which ends at 39, so it can only be someone else's.
        const int token = tc.starter == tc.me ? hand(15)[0] : 100;
        throwPush(token, tc.next);
        std::vector<std::string> flights;
        // Other view calls differ between own and foreign throws, so only the flights are picked
        // out for comparison.
        for (const auto& c : view->calls)
            if (c.rfind("addTileToPile", 0) == 0) flights.push_back(c);
        EXPECT_EQ(flights, tc.flight.empty() ? std::vector<std::string>{} : std::vector<std::string>{tc.flight});
        if (!tc.flight.empty()) {
            // Checked only when a flight is expected, since an own throw hands the view no tile
            // here.
            EXPECT_EQ(view->tiles.back()->id(), token);
        }
        EXPECT_EQ(game().currentPlayerPos(), tc.next);
        // The starter is the first to throw, so it becomes the previous player.
        EXPECT_EQ(game().prevPlayerPos(), tc.starter);
        // Index 0 is the refresh of the remaining count, which comes before the throw is shown.
        EXPECT_EQ(view->calls[1], "tileThrown(" + std::to_string(token) + ")");
    }
}

TEST_F(Hand, TheTurnComingToThePlayerStartsItWithItsSoundAndEvents) {
    seat({0, 1, 2}, 1);
    deal(0);
    // Any value other than -1 will do; it shows that the new turn clears what the last one
    // remembered.
    GameVars::lastTakenTile = 9;
    clearRecords();
    throwPush(100, 1);
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    // turnCame must come last, after the thrown tile is on the player's take pile 0. Seat 0 seen
    // from seat 1 is screen seat 3.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"updateRemainingTiles", "tileThrown(100)",
                                                     "addTileToPile(tile, 3,0, animated)", "turnCame(true)"}));
    EXPECT_EQ(sound.plays, (std::vector<std::string>{"turn_came"}));
    EXPECT_EQ(events, (std::vector<std::string>{"turnChanged", "myTurn"}));
    EXPECT_EQ(GameVars::lastTakenTile, -1);
    EXPECT_TRUE(GameVars::myTurn);
}

// Confirming a throw first drops the tile from the server's hand, then repairs the rack against
// that hand. Of 15 tiles two are off the rack; the thrown one stays off and the lost one returns,
// which makes 14.
TEST_F(Hand, TheOwnThrowConfirmedEndsTheTurnAndRepairsTheRack) {
    seat({0, 1}, 0);
    const auto ids = hand(15);
    deal(0, 11, ids);
    auto thrown = rack().removeTileById(ids[4]);  // the table view took it off at the drop
    GameVars::playerState = PlayerState::WAITING_THROW;
    rack().removeTileById(ids[7]);  // and a tile went missing meanwhile
    clearRecords();
    throwPush(ids[4], 1);
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_FALSE(GameVars::isFirstRound);
    EXPECT_EQ(rack().numberOfTiles(), 14);
    // findTile() gives -1 for a missing tile, so 0 means the tile was found.
    EXPECT_EQ(rack().findTile(ids[7]), 0);
    EXPECT_EQ(rack().findTile(ids[4]), -1);
    EXPECT_EQ(rack().serverHand()->size(), 14u);
    // The notice appears because a tile other than the thrown one was missing, and it precedes the
    // turn change.
    EXPECT_EQ(events,
              (std::vector<std::string>{"systemMessage:Kaybolan taşlarınız ıstakanıza iade edildi.", "turnChanged"}));
}

// Result 1004 means the server threw for the player. The player had already thrown tile 6, but the
// server chose 27, so 6 must return to the rack and 27 must leave it: 15 - 1 + 1 - 1 = 14.
TEST_F(Hand, TheServersThrowForTheIdlePlayerGivesBackTheTileOfTheRequestItAnswered) {
    seat({0, 1}, 0);
    const auto ids = hand(15);
    deal(0, 11, ids);
    rack().removeTileById(ids[2]);  // A: thrown by the player, off the rack
    // The tile to give back is found through lastThrown, which must be NONE_THROWN again
    // afterwards so that it is not returned twice.
    GameVars::lastThrown = static_cast<std::uint32_t>(ids[2]);
    GameVars::playerState = PlayerState::WAITING_THROW;
    clearRecords();
    throwPush(ids[9], 1, 1004);  // the server threw another tile
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_EQ(rack().findTile(ids[2]), 0) << "A is back";
    EXPECT_EQ(rack().findTile(ids[9]), -1);
    EXPECT_EQ(rack().numberOfTiles(), 14);
    EXPECT_EQ(GameVars::lastThrown, GameVars::NONE_THROWN);
    EXPECT_TRUE(net.log.contains("GREAT! MISSING TILE CATCHED!"));
    EXPECT_EQ(eventsOf({"systemMessage"}), std::vector<std::string>{}) << "nothing else was missing";
    // Unlike a confirmed own throw, this one is animated to pile 1, since the player never dropped
    // that tile there.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"updateRemainingTiles",
                                                     "tileThrown(" + std::to_string(ids[9]) + ")", "disableLeftTouch",
                                                     "removeMidTakableTile", "addTileToPile(tile, 0,1, animated)"}));
    EXPECT_EQ(view->tiles.back()->id(), ids[9]);

    // For another seat, 1004 moves the tile and the turn like an ordinary throw.
    clearRecords();
    // Seat 1 is on turn now, so no tile of the local player is involved.
    throwPush(101, 0, 1004);
    EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
    EXPECT_EQ(events, (std::vector<std::string>{"turnChanged", "myTurn"}));
}

TEST_F(Hand, ThrowingTheLastDeckTileEndsTheHandWhereItStands) {
    seat({0, 1}, 0);
    deal(1);
    clearRecords();
    // The last argument is the pile count. At 0 the hand closes before the turn moves: nextPos 0
    // is ignored, seat 1 stays current, and there is no turnChanged event or flight.
    throwPush(100, 0, 0, 0);
    EXPECT_FALSE(game().gameActive());
    EXPECT_EQ(game().lastActiveGameId(), "");
    EXPECT_EQ(game().currentPlayerPos(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"noTilesLeft"}));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"updateRemainingTiles", "tileThrown(100)"}));
}

// The seat's own record is marked for whichever player goes double, but the local flags change
// only when the position is the player's own.
TEST_F(Hand, GoingDoubleMarksTheSeatAndTheLocalFlagButSpectatorsIgnoreIt) {
    seat({0, 1}, 1);
    deal(0);
    clearRecords();
    server({{"k", "bad"}, {"result", 0}, {"pos", 0}});
    EXPECT_FALSE(game().isDouble());
    ASSERT_NE(game().seatedAt(0), nullptr);
    EXPECT_TRUE(game().seatedAt(0)->isDouble);
    server({{"k", "bad"}, {"result", 0}, {"pos", 1}});
    EXPECT_TRUE(game().isDouble());
    EXPECT_TRUE(GameVars::isDouble);
    // The events carry table seats, not screen seats; seen from seat 1, seat 0 would be 3 on
    // screen.
    EXPECT_EQ(events, (std::vector<std::string>{"wentDouble:0", "wentDouble:1"}));

    seat({0, 1}, -1);
    clearRecords();
    server({{"k", "bad"}, {"result", 0}, {"pos", 0}});
    EXPECT_TRUE(events.empty());
}

TEST_F(Hand, TheEndOfAHandCountsTheOwnWinAndShowsTheWinnersHandToTheOthers) {
    // Two groups are well formed. The string entry and the bare 7 are there to be skipped when the
    // rack is laid out. No winner is named, so the model takes the seat on turn.
    const Json end = {{"k", "bae"},       {"result", 0},       {"hand", {{0, 1, 2}, {13, 26, 39}, {"bad"}, 7}},
                      {"double", false},  {"playerCount", 2},  {"winnerChips", 190},
                      {"gameCost", 100},  {"isDouble", false}, {"riskWon", 0},
                      {"thrownTile", 50}, {"riskAmount", 0}};
    // The winner's own device.
    seat({0, 1}, 0);
    // Starting the hand puts seat 0 on turn, which makes the local player the winner.
    deal(0, 11, hand(15));
    clearRecords();
    server(end);
    EXPECT_EQ(GameTracker::gamesWon, 1);
    EXPECT_EQ(rack().numberOfTiles(), 15) << "the winner keeps the rack";
    EXPECT_FALSE(game().gameActive());
    ASSERT_EQ(events, (std::vector<std::string>{"gameEnded"}));
    // This refers into `payloads`, so it must not be used after the next clearRecords().
    const auto& info = std::get<GameEndedInfo>(payloads[0]);
    EXPECT_EQ(info.winner["uid"], "100");
    EXPECT_EQ(info.winnerChips, 190);
    EXPECT_EQ(info.gameCost, 100);
    EXPECT_EQ(info.playerCount, 2);
    EXPECT_FALSE(info.isDouble);
    EXPECT_FALSE(info.riskWon);
    EXPECT_EQ(info.thrownTile, 50);
    EXPECT_EQ(info.riskAmount, 0);
    EXPECT_EQ(device.vibrations, 1);

    // Another device: the rack shows the winner's groups and a dragged tile goes.
    seat({0, 1}, 1);
    deal(0);
    // Sets up a tile in mid-drag: off the rack, on the drag layer and selected. The end of the
    // hand has to undo both the selection and the parent.
    auto dragged = rack().removeTileById(hand(14)[0]);
    GameLayers::dragLayer->addChild(dragged);
    GameVars::selectedTile = dragged;
    clearRecords();
    Json noCount = end;
    // Without a player count the rack is still replaced, but gameEnded is not sent.
    noCount.erase("playerCount");
    server(noCount);
    // Still 1 from the first half, because the counter is static and a loss adds nothing.
    EXPECT_EQ(GameTracker::gamesWon, 1);
    // Three tiles from each of the two valid groups; none of the player's own tiles may remain.
    EXPECT_EQ(rack().numberOfTiles(), 6) << "the well-formed groups are laid out";
    EXPECT_EQ(rack().findTile(39), 0);
    EXPECT_EQ(GameVars::selectedTile, nullptr);
    EXPECT_EQ(dragged->parent(), nullptr);
    EXPECT_TRUE(events.empty()) << "no player count, no event";
}

// Builds reconnect replies and applies them straight to GameManager, without the router, so a test
// controls exactly what state the restore meets.
class Restore : public Hand {
protected:
    // The indicator is 20 while deal() uses 11, so the okey tells whether the old hand was kept
    // (12) or a new one was dealt. `uGameId` decides which: "h1" matches the default deal.
    Json reconnect(int myPos, int turn, std::vector<int> myHand, bool active = true, std::string uGameId = "h1") {
        return {{"k", "raa"},
                {"result", 0},
                {"inGame", true},
                {"gameId", 5001},
                {"uGameId", uGameId},
                {"players", {record("1", 0, "Ali"), record("100", 1, "Ayşe")}},
                {"spectators", Json::array()},
                {"ownerPos", 0},
                {"myPos", myPos},
                {"active", active},
                {"myHand", myHand},
                {"isDouble", true},
                {"pileCount", 33},
                {"currentTurn", turn},
                {"timeLeft", 12},
                {"ground", {{5, 6}, {7}, Json::array(), Json::array()}},
                {"gosterge", 20}};
    }
    void restore(const Json& raa) {
        auto restored = ReconnectMsg::parse(raa).game;
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on
        // without a restore.
        ASSERT_TRUE(restored);
        game().restoreGame(*restored);
    }
};

// The reply says whose turn it is but not whether a tile was taken yet, so the rack decides: 14
// tiles still have to take, 15 have taken and must throw. Any other count, such as 13, leaves the
// player waiting and is logged.
TEST_F(Restore, TheRacksCountAtTheOwnTurnDecidesWhetherThePlayerStillTakes) {
    struct Case {
        int tiles;
        PlayerState state;
        bool turnCame;
    };
    for (const auto& tc : {Case{14, PlayerState::CAN_TAKE, true}, Case{15, PlayerState::CAN_THROW, false},
                           Case{13, PlayerState::NOT_MY_TURN, false}}) {
        SCOPED_TRACE(tc.tiles);
        seat({0, 1}, 1);
        deal(0, 11, hand(tc.tiles, 1));
        // Set by hand so that the state checked below can only come from the restore.
        GameVars::playerState = PlayerState::NOT_MY_TURN;
        clearRecords();
        restore(reconnect(1, 1, hand(tc.tiles, 1)));
        EXPECT_EQ(GameVars::playerState, tc.state);
        EXPECT_EQ(std::ranges::count(view->calls, "turnCame(false)"), tc.turnCame ? 1 : 0);
        // The piles go to the view last, so that they are drawn over a turn state that is already
        // settled.
        EXPECT_EQ(view->calls.back(), "restoreGroundTiles([5,6][7][][],0,1,2)") << "after the turn state";
        EXPECT_TRUE(game().isDouble());
        EXPECT_TRUE(GameVars::isDouble);
        EXPECT_EQ(GameVars::pileCount, 33);
        EXPECT_EQ(GameVars::okeyFace(), 12) << "the same hand keeps its indicator";
        // This 12 is the reply's timeLeft; it equals the okey above only by coincidence.
        EXPECT_EQ(eventsOf({"gameRestored"}), (std::vector<std::string>{"gameRestored:12"}));
        if (tc.tiles == 13) {
            EXPECT_TRUE(net.log.contains("Hand count interesting... "));
        }
    }
}

TEST_F(Restore, AHandThatEndedMeanwhileIsToldAndANewOneIsDealtWithItsOwnIndicator) {
    seat({0, 1}, 1);
    deal(0);
    clearRecords();
    // An inactive reply for the hand the client still thinks is running: the player is told by a
    // dialog, and no tiles are restored.
    restore(reconnect(1, 0, {}, false));
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->title, "Oyun Bitti!");
    EXPECT_EQ(dialog()->message, "Bağlantınız koptuğu sırada oyun bitti. Yeni oyun hazırlanıyor.");
    EXPECT_FALSE(game().gameActive());
    EXPECT_TRUE(sawEvent("reconnectGameEnded"));
    EXPECT_FALSE(sawEvent("gameRestored"));

    // A hand with another unique id was dealt while away: it starts here, with its indicator.
    deal(0, 11, hand(14), "h1");
    clearRecords();
    // "h2" differs from the last active id "h1", so the restore deals this hand as new before
    // applying the rest of the reply.
    restore(reconnect(1, 0, hand(14, 2), true, "h2"));
    EXPECT_EQ(GameVars::gostergeId(), 20);
    EXPECT_EQ(game().lastActiveGameId(), "h2");
    EXPECT_EQ(GameVars::playerState, PlayerState::NOT_MY_TURN);
    EXPECT_TRUE(game().isDouble()) << "the restored flag holds over the new deal";
    // The tile is 2 + 5 * 3 = 17. The old hand held only multiples of 3, so finding it proves the
    // rack was dealt again.
    EXPECT_EQ(rack().findTile(hand(14, 2)[5]), 0);
    // The new deal must be announced before the restore, or listeners would restore a hand they
    // had not seen start.
    EXPECT_EQ(eventsOf({"gameStarted", "gameRestored"}), (std::vector<std::string>{"gameStarted", "gameRestored:12"}));
    // Counts both restores, as clearRecords() does not reset the device.
    EXPECT_EQ(device.vibrations, 2) << "each restore vibrates";
}

TEST_F(Restore, TheOwnerSeatOfTheReplyMakesTheLocalPlayerOwner) {
    seat({0, 1}, 1);
    clearRecords();
    // The hand is over in this reply, yet the ownership must still be taken from it.
    Json raa = reconnect(1, 0, {}, false);
    raa["ownerPos"] = 1;
    restore(raa);
    EXPECT_TRUE(game().isOwner());
    EXPECT_EQ(eventsOf({"ownerChanged", "systemMessage"}),
              (std::vector<std::string>{"ownerChanged", "systemMessage:Masa sahibi sizsiniz."}));
    // A reply with no inGame field carries no game to restore, so callers must check before using
    // it.
    EXPECT_FALSE(ReconnectMsg::parse({{"k", "raa"}, {"result", 0}}).game);
}

}  // namespace
}  // namespace okey::test
