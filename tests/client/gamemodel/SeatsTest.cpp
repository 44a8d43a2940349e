// The table half of the game model, driven by the table replies and pushes as the server sends them.
#include <tuple>

#include "GameModelFixture.h"
#include "support/TableMessageBuilders.h"

namespace okey::test {
namespace {

// Feeds JSON replies and pushes through server() into the game model and checks who sits where,
// who owns the table and who watches. Tests mostly join a table with joinReply, call clearRecords
// so that only later effects count, then send the message under test and read the model back. The
// statics in GameVars and UserInfo are checked beside the model, because they have to change in
// step with it. Recorded events are compared as ordered lists, so raising the same events in
// another order fails a test.
class Seats : public GameModelFixture {};

// The reply holds no uid, name, chips or status for the player, so those must come from the
// client's own state: chips 8000 and status 1 are the values set on User just before. The "self"
// block adds nothing but the profile figures. The view is opened first so that its closing can be
// seen.
TEST_F(Seats, CreatingATableSeatsTheOwnRecordAloneAtSeatZeroAndOpensTheTable) {
    lobby().setRoomId(7);
    net.injector.get<User>().setChips(8000);
    net.injector.get<User>().setStatus(1);
    vm.openView(ViewKeys::CREATE_GAME);
    server({{"k", "aae"},
            {"result", 0},
            {"gameId", 5001},
            {"gameCost", 100},
            {"riskAmount", 0},
            {"isQuick", true},
            {"isPeered", false},
            {"isSecure", false},
            {"turnCount", 1},
            {"currentTurn", 0},
            {"isGostergeli", false},
            {"self", {{"played", 12}, {"friendCount", 3}, {"maxChips", 9000}, {"maxChipsWon", 800}, {"cityId", 34}}}});

    EXPECT_EQ(lobby().roomId(), 7) << "no roomId in the reply leaves the room as it was";
    EXPECT_FALSE(vm.isOpen(ViewKeys::CREATE_GAME));
    EXPECT_TRUE(vm.isOpen(ViewKeys::GAME));
    ASSERT_EQ(game().numPlayers(), 1);
    // seatedAt gives a null pointer for an empty seat, so the ASSERT has to stop the test before
    // the fields are read.
    const TablePlayer* me = game().seatedAt(0);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->uid, "100");
    EXPECT_EQ(me->name, "Ayşe K.");
    EXPECT_EQ(me->chips, 8000.0);
    EXPECT_EQ(me->status, 1);
    EXPECT_FALSE(me->isDouble);
    // The whole record is compared, so an added, missing or renamed key fails here. The last five
    // keys are copied from "self"; the ones before them are filled in by the model, with pos 0
    // because the creator takes seat 0.
    EXPECT_EQ(me->record, (Json{{"uid", "100"},
                                {"name", "Ayşe K."},
                                {"chips", 8000.0},
                                {"pos", 0},
                                {"double", false},
                                {"nowPlaying", ""},
                                {"isChannelShared", false},
                                {"status", 1},
                                {"played", 12},
                                {"friendCount", 3},
                                {"maxChips", 9000},
                                {"maxChipsWon", 800},
                                {"cityId", 34}}));
    EXPECT_TRUE(game().watchers().empty());
    EXPECT_TRUE(game().isOwner());
    EXPECT_EQ(game().myPosition(), 0);
    EXPECT_EQ(game().ownerPosition(), 0);
    EXPECT_EQ(game().gameId(), 5001);
    EXPECT_EQ(GameVars::currentGameId, 5001);
    // The reply carries no times, so 10 and 20 are the model's own values for this table.
    EXPECT_EQ(game().turnTime(), 10);
    EXPECT_EQ(game().firstTurnTime(), 20);
    EXPECT_TRUE(UserInfo::onTable);
    EXPECT_FALSE(GameVars::canSit);
}

// Screen seats: the player is always at the bottom, a spectator sees the owner there.
TEST_F(Seats, ScreenSeatsCountFromTheOwnSeatOrTheOwnersWhileWatching) {
    // A me of -1 joins as a watcher. The screen array is indexed by server seat and holds (seat -
    // viewpoint + 4) % 4: from viewpoint 1, server seat 0 lands at (0 - 1 + 4) % 4 = 3 and seat 1
    // at 0, the bottom.
    struct Case {
        const char* what;
        int owner, me;
        std::vector<Json> pushes;   // after the join
        std::array<int, 4> screen;  // of seats 0-3
        bool spectating;
    };
    const Json a = record("1", 0, "Ali"), b = record("2", 1, "Banu"), c = record("3", 2, "Cem");
    // The cases with pushes check that the viewpoint moves after the join. When owner 0 leaves and
    // ownerUid is "3", that uid is found at seat 2, so seat 2 becomes screen seat 0. The sit reply
    // has no "me" record, and its pos alone is enough to move the viewpoint to 3.
    const std::vector<Case> cases = {
        {"seated at 1", 0, 1, {}, {3, 0, 1, 2}, false},
        {"seated at 3", 0, 3, {}, {1, 2, 3, 0}, false},
        {"watching, owner at 2", 2, -1, {}, {2, 3, 0, 1}, true},
        {"watching, owner at 0 leaves and seat 2 owns",
         0,
         -1,
         {{{"k", "cab"}, {"pos", 0}, {"ownerUid", "3"}}},
         {2, 3, 0, 1},
         true},
        {"seated at 1, the player stands up: counted from the owner",
         0,
         1,
         {{{"k", "cae"}, {"from", 1}, {"ownerUid", "1"}}},
         {0, 1, 2, 3},
         true},
        {"seated at 1, sits at 3 instead",
         0,
         -1,
         {{{"k", "aam"}, {"result", 0}, {"pos", 3}, {"owner", false}}},
         {1, 2, 3, 0},
         false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Seats 0 and 2 are taken in every case, which leaves 1 and 3 free for the own player. The
        // own record is added just for those seats; a watcher's join lists it nowhere.
        Json players = Json::array({a, c});
        if (tc.me == 1) players.push_back(Json{{"uid", "100"}, {"name", "Ayşe"}, {"pos", 1}});
        if (tc.me == 3) players.push_back(Json{{"uid", "100"}, {"name", "Ayşe"}, {"pos", 3}});
        server(joinReply(tc.owner, tc.me, players));
        for (const auto& p : tc.pushes) server(p);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(game().getUIPos(seat), tc.screen[seat]) << "seat " << seat;
        EXPECT_EQ(game().isSpectating(), tc.spectating);
        // canSit and onTable are opposites here: a watcher may take a seat, a seated player is on
        // the table. Both are read after the pushes, so standing up and sitting down must update
        // them as well as the join does.
        EXPECT_EQ(GameVars::canSit, tc.spectating);
        EXPECT_EQ(UserInfo::onTable, !tc.spectating);
        // Numbers outside 0-3 must be refused before the modulo, which would otherwise wrap them:
        // with viewpoint 0, seat 4 would come out as screen seat 0.
        EXPECT_EQ(game().getUIPos(4), -1);
        EXPECT_EQ(game().getUIPos(-1), -1);
    }
    (void)b;
}

TEST_F(Seats, OwnershipFollowsTheSeatsAndNeverFallsToASpectator) {
    // A spectator is never the owner, whatever owner seat came with the table.
    game().joinGame(testsupport::joined({.myPos = -1}));
    EXPECT_FALSE(game().isOwner());

    // Uid "100" is the own player, here seated at 1 while Ali owns the table from seat 0.
    server(joinReply(0, 1, {record("1", 0, "Ali"), record("100", 1, "Ayşe")}));
    EXPECT_FALSE(game().isOwner());
    clearRecords();
    // The push names the new owner by uid, not by seat. The model looks "100" up among the seated
    // players and gets owner position 1.
    server({{"k", "cab"}, {"pos", 0}, {"ownerUid", "100"}});
    EXPECT_TRUE(game().isOwner());
    EXPECT_EQ(game().ownerPosition(), 1);
    // The owner change is announced between the leave message and playerLeft, so listeners already
    // have the new owner when the seat is reported empty. stillWaitingPlayers comes last, with one
    // player remaining.
    EXPECT_EQ(events,
              (std::vector<std::string>{"systemMessage:Ali masadan ayrıldı.", "ownerChanged",
                                        "systemMessage:Masa sahibi sizsiniz.", "playerLeft:0", "stillWaitingPlayers"}));

    // An owner uid that names nobody seated keeps the owner.
    clearRecords();
    server({{"k", "cad"}, {"player", record("9", 2, "Deniz")}});
    // Deniz, who just sat at 2, leaves again, but "77" matches no seated uid. The owner stays at
    // seat 1 and the mismatch is logged.
    server({{"k", "cab"}, {"pos", 2}, {"ownerUid", "77"}});
    EXPECT_EQ(game().ownerPosition(), 1);
    EXPECT_TRUE(net.log.contains("New owner is not found! Impossible"));

    // The sit reply's owner flag is taken as it comes; the owner seat stays where it was.
    server(joinReply(2, -1, {record("5", 2, "Eda")}));
    // The player sits at 0 with the owner flag true while the owner position remains 2. isOwner is
    // therefore kept as a value of its own and can't be replaced by comparing myPosition with
    // ownerPosition.
    server({{"k", "aam"}, {"result", 0}, {"pos", 0}, {"owner", true}, {"me", record("100", 0, "Ayşe")}});
    EXPECT_TRUE(game().isOwner());
    EXPECT_EQ(game().ownerPosition(), 2);
}

TEST_F(Seats, SittingDownRaisesItsEventsInOrderAndOnlyTheOwnerMayStart) {
    for (bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "not the owner");
        // Joining again on each pass puts the player back among the watchers, so the second pass
        // does not start from the seat won in the first.
        server(joinReply(0, -1, {record("1", 0, "Ali")}, {record("100", -1, "Ayşe")}));
        clearRecords();
        server({{"k", "aam"},
                {"result", 0},
                {"roomId", 12},
                {"pos", 1},
                {"owner", owner},
                {"me", record("100", 1, "Ayşe")}});
        // Taking a seat removes the own record from the watchers, hence spectatorsChanged first.
        // The "true" after playersChanged appears when the own player sits or stands; moves by
        // others record the plain name. canStartGame must fall before satOnTable, and is absent
        // for a player who is not the owner.
        std::vector<std::string> expected = {"spectatorsChanged", "playersChanged:true"};
        if (owner) expected.push_back("canStartGame");
        expected.push_back("satOnTable");
        EXPECT_EQ(events, expected);
        EXPECT_EQ(game().myPosition(), 1);
        EXPECT_EQ(game().numPlayers(), 2);
        EXPECT_TRUE(game().watchers().empty());
        EXPECT_EQ(lobby().roomId(), 12);
    }
}

TEST_F(Seats, ArrivalsAndDeparturesAreAnnouncedByNameOrAsAdminAndUnseenAdminsStayUnseen) {
    // The two counts are totals after the push. Every case starts with one seated player, Ayşe,
    // and one watcher, Hale, so 2 and 1 mean a watcher was added, and 0 and 2 mean Hale moved from
    // watching to a seat.
    struct Case {
        Json push;
        std::vector<std::string> events;
        std::size_t spectators, players;
    };
    // Status 3 replaces the name with "Admin" in the message. Status 4 raises playerJoined alone
    // and is not added to the watchers, so the count stays at 1. A leave with pos -1 is matched by
    // uid against the watchers, and an unknown uid changes nothing. A leave from an empty seat
    // still raises playerLeft, but without a message.
    const std::vector<Case> cases = {
        {{{"k", "caa"}, {"player", record("7", -1, "Gül", 0)}},
         {"spectatorsChanged", "systemMessage:Gül masaya katıldı.", "playerJoined"},
         2,
         1},
        {{{"k", "caa"}, {"player", record("7", -1, "Gül", 3)}},
         {"spectatorsChanged", "systemMessage:Admin masaya katıldı.", "playerJoined"},
         2,
         1},
        {{{"k", "caa"}, {"player", record("7", -1, "Gül", 4)}}, {"playerJoined"}, 1, 1},
        {{{"k", "cad"}, {"player", record("8", 1, "Hale", 0)}},
         {"spectatorsChanged", "systemMessage:Hale masaya oturdu.", "playersChanged", "canStartGame"},
         0,
         2},
        {{{"k", "cad"}, {"player", record("8", 1, "Hale", 3)}},
         {"spectatorsChanged", "systemMessage:Admin masaya oturdu.", "playersChanged", "canStartGame"},
         0,
         2},
        {{{"k", "cab"}, {"pos", 2}, {"ownerUid", "100"}}, {"playerLeft:2"}, 1, 1},  // an empty seat
        {{{"k", "cab"}, {"pos", -1}, {"uid", "8"}}, {"spectatorsChanged"}, 0, 1},
        {{{"k", "cab"}, {"pos", -1}, {"uid", "nobody"}}, {}, 1, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.push.dump());
        server(joinReply(0, 0, {record("100", 0, "Ayşe")}, {record("8", -1, "Hale")}));
        clearRecords();
        server(tc.push);
        // The filter works on a copy, so the recorded events stay whole. stillWaitingPlayers is
        // taken out because the cases list only what announces the arrival or departure.
        std::vector<std::string> seen = events;
        std::erase(seen, "stillWaitingPlayers");
        EXPECT_EQ(seen, tc.events);
        EXPECT_EQ(game().watchers().size(), tc.spectators);
        EXPECT_EQ(static_cast<std::size_t>(game().numPlayers()), tc.players);
    }
    // A sitter plays its sound.
    EXPECT_EQ(std::ranges::count(sound.plays, "player_sit"), 0);
    // Hale is still a watcher after the last case, so this push seats her and the count goes from
    // 0 to 1.
    server({{"k", "cad"}, {"player", record("8", 1, "Hale")}});
    EXPECT_EQ(std::ranges::count(sound.plays, "player_sit"), 1);

    // Leaving and standing with status 3 as well.
    server(joinReply(0, 0, {record("100", 0, "Ayşe"), record("3", 1, "Cem", 3), record("4", 2, "Dilek", 3)}));
    clearRecords();
    // Cem and Dilek both have status 3, so both messages say "Admin". Only Dilek, who stood up,
    // joins the watchers.
    server({{"k", "cab"}, {"pos", 1}, {"ownerUid", "100"}});
    server({{"k", "cae"}, {"from", 2}, {"ownerUid", "100"}});
    EXPECT_TRUE(sawEvent("systemMessage:Admin masadan ayrıldı."));
    EXPECT_TRUE(sawEvent("systemMessage:Admin masadan kalktı."));
    EXPECT_EQ(game().watchers().size(), 1u) << "a stander stays to watch, a leaver does not";
}

// The owner stands up in a two-player hand and the other player becomes the owner.
TEST_F(Seats, TheOwnerStandingUpInAHandEndsItForTheNewOwnerAndForASpectator) {
    struct Case {
        const char* device;
        int me;
        const char* alone;
    };
    for (const Case& tc :
         {Case{"the other player", 1, "playersLeftMeAlone"}, Case{"a spectator", -1, "playersLeftHimAlon"}}) {
        SCOPED_TRACE(tc.device);
        openTable();
        // With me at 1 the second record carries the own uid "100"; otherwise it is a stranger's.
        // That decides which of the two "alone" events is expected.
        Json players = {record("1", 0, "Ali"), record(tc.me == 1 ? "100" : "2", 1, "Banu")};
        Json join = joinReply(0, tc.me, players);
        join["gameActive"] = true;
        join["gosterge"] = 11;
        server(join);
        // Without a running hand the checks below that it has ended would prove nothing.
        ASSERT_TRUE(game().gameActive());
        clearRecords();
        server({{"k", "cae"}, {"from", 0}, {"ownerUid", tc.me == 1 ? "100" : "2"}});
        EXPECT_EQ(game().ownerPosition(), 1);
        // Ownership moves before the seat is emptied, and the "alone" event comes last, once one
        // player is left. It is worded differently for the remaining player and for a spectator.
        EXPECT_EQ(
            eventsOf({"ownerChanged", "playerLeft", "playersChanged", "playersLeftMeAlone", "playersLeftHimAlon"}),
            (std::vector<std::string>{"ownerChanged", "playerLeft:0", "playersChanged", tc.alone}));
        EXPECT_FALSE(game().gameActive());
        EXPECT_FALSE(UserInfo::gameIsActive);
        EXPECT_EQ(view->calls, (std::vector<std::string>{"prepareForNewGame"}));
        // The spectator's own record is not in this list, because the join reply named no
        // watchers. The single entry is Ali, who moved here from seat 0.
        ASSERT_EQ(game().watchers().size(), 1u);
        EXPECT_EQ(game().watchers()[0].uid, "1");
    }
}

TEST_F(Seats, StandingUpLeavesTheSeatToWatchAndLeavingTheTableClearsTheSeatAndTheHand) {
    openTable();
    Json join = joinReply(0, 1, {record("1", 0, "Ali"), record("100", 1, "Ayşe")});
    server(join);
    clearRecords();
    server({{"k", "cae"}, {"from", 1}, {"ownerUid", "1"}});
    EXPECT_EQ(game().myPosition(), -1);
    EXPECT_TRUE(GameVars::canSit);
    EXPECT_FALSE(UserInfo::onTable);
    EXPECT_EQ(eventsOf({"playerLeft", "stand", "playersChanged"}),
              (std::vector<std::string>{"playerLeft:1", "stand", "playersChanged:true"}));
    // Standing up with no hand running clears the game area, whereas the hand cut short in the
    // test above calls prepareForNewGame.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"cleanGameArea"}));

    // Leaving in the middle of a hand: the lobby must not think the player still sits in it.
    join["gameActive"] = true;
    join["gosterge"] = 3;
    // The same join is sent again, now with a hand running, which puts the player back at seat 1
    // after the stand.
    server(join);
    ASSERT_TRUE(UserInfo::gameIsActive && UserInfo::onTable);
    clearRecords();
    server({{"k", "aag"}, {"result", 0}});
    EXPECT_TRUE(game().seats().empty());
    EXPECT_FALSE(game().isOwner());
    EXPECT_EQ(game().myPosition(), -1);
    EXPECT_FALSE(UserInfo::onTable);
    EXPECT_FALSE(UserInfo::gameIsActive);
    // Leaving the table oneself raises no playerLeft, although the seats are emptied.
    EXPECT_EQ(events, (std::vector<std::string>{"clearChat"}));
    EXPECT_TRUE(vm.isOpen(ViewKeys::GAME_LIST));
}

TEST_F(Seats, LookupsAndChipUpdatesFindOnlySeatedPlayers) {
    server(joinReply(0, 0, {record("100", 0, "Ayşe"), record("2", 2, "Banu")}, {record("9", -1, "Seyirci")}));
    ASSERT_NE(game().seatedAt(2), nullptr);
    EXPECT_EQ(game().seatedAt(2)->uid, "2");
    EXPECT_EQ(game().seatedAt(1), nullptr);
    // An out-of-range seat gives the same null as the empty seat 1, so callers need one check for
    // both.
    EXPECT_EQ(game().seatedAt(7), nullptr);
    EXPECT_EQ(game().seatedWithUid("9"), nullptr) << "a watcher is not seated";
    EXPECT_EQ(game().getPlayerName("2"), "Banu");
    EXPECT_EQ(game().getPlayerName("9"), "");
    EXPECT_TRUE(net.log.contains("Player 9 is not in the game"));

    clearRecords();
    // The amount is added, not set: Banu's 5000 becomes 5250. Uid "9" is a watcher, so the second
    // call raises no event and the list below holds just one.
    game().updatePlayersChips("2", 250);
    game().updatePlayersChips("9", 250);
    EXPECT_EQ(events, (std::vector<std::string>{"playerChipChanged"}));
    EXPECT_EQ(game().seatedAt(2)->chips, 5250.0);
    EXPECT_EQ(game().seatedAt(2)->record["userId"], "2");
}

// The seated list keeps the order received and then of arrival, not of seats; the typed seats
// and the list always tell the same table.
TEST_F(Seats, TheSeatedListKeepsTheOrderOfArrivalAndMatchesTheSeats) {
    // The order goes from 100, 3 to 100, 3, 2 when Banu sits. Cem standing up leaves 100, 2, and
    // his return at another seat appends him again, giving 100, 2, 3. He does not get his old
    // place back.
    server(joinReply(0, 0, {record("100", 0, "Ayşe"), record("3", 3, "Cem")}, {record("2", -1, "Banu")}));
    server({{"k", "cad"}, {"player", record("2", 1, "Banu")}});
    server({{"k", "cae"}, {"from", 3}, {"ownerUid", "100"}});
    server({{"k", "cad"}, {"player", record("3", 2, "Cem")}});
    std::vector<std::string> uids;
    for (const int seat : game().seats().order()) uids.push_back(game().seatedAt(seat)->uid);
    EXPECT_EQ(uids, (std::vector<std::string>{"100", "2", "3"}));
    EXPECT_TRUE(game().watchers().empty());
    for (int seat = 0; seat < 4; ++seat) {
        const TablePlayer* typed = game().seatedAt(seat);
        if (typed) {
            EXPECT_EQ(typed->pos, seat);
            // Comparing pointers, not contents, shows that the lookup by uid and the lookup by
            // seat reach the same object.
            EXPECT_EQ(game().seatedWithUid(typed->uid), typed) << "seat " << seat;
        }
    }
    EXPECT_EQ(game().seatedAt(2)->name, "Cem");
    EXPECT_EQ(game().seatedAt(3), nullptr);
}

TEST_F(Seats, ATableOfSeveralHandsIsInTheMiddleOnlyBetweenItsFirstAndLastHand) {
    // The middle means 0 < current < count: 1 of 3 is inside, 0 of 3 has not begun, 3 of 3 is the
    // last hand, and a count of 0 has no middle.
    for (auto [count, current, middle] : {std::tuple{3, 1, true}, {3, 0, false}, {3, 3, false}, {0, 1, false}}) {
        game().joinGame(testsupport::joined({.turnCount = count, .currentTurn = current}));
        EXPECT_EQ(game().isGameInTheMiddle(), middle) << count << "/" << current;
    }
}

}  // namespace
}  // namespace okey::test
