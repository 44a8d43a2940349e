// The server over real sockets: sign-in, a table's moves with the codes the client knows, a
// whole hand against a bot and the next one, chat, chips, the store's proofs and reconnection.
#include <gtest/gtest.h>

#include <algorithm>

#include "Table.h"
#include "World.h"
#include "server/ServerHarness.h"

namespace okey::devserver::testing {
namespace {

// The default stake of 100 is what the balance checks build on: 10000 chips become 9900 once a
// hand is dealt. A turnCount of 3 asks for a series whose next hand is dealt without another
// start.
Json createTable(double cost = 100, int turnCount = 0) {
    return {{"k", "aae"},        {"name", "Ayla K."}, {"isPeered", false}, {"isSecure", false},
            {"gos", true},       {"tc", turnCount},   {"riskAmount", 0.0}, {"isRisky", true},
            {"isVelmor", false}, {"gameCost", cost},  {"isQuick", false}};
}

// Walks one uid from unknown to registered, then signs it in from a second connection while the
// first is still open. The refusals come first on the same connection, which shows that a refused
// authorisation does not close it.
TEST(SignInTest, KnownNewAndRefusedPlayers) {
    ServerThread server;
    Client c(server.port());
    c.send({{"k", "oaa"}, {"uid", "1001"}});
    EXPECT_EQ(c.waitFor("oaa")->value("result", -1), 1) << "not known yet";
    c.send(c.authorizeMessage("1001", "Ayla K.", "ffffffffffffffffffffffffffffffff"));
    EXPECT_EQ(c.waitFor("aaa")->value("result", -1), 1) << "a digest made with another secret";
    ASSERT_TRUE(c.signIn("1001", "Ayla K."));
    c.send({{"k", "aak"}});
    EXPECT_EQ(c.waitFor("aak")->value("chips", 0.0), 10000.0);

    Client again(server.port());
    again.send({{"k", "oaa"}, {"uid", "1001"}});
    EXPECT_EQ(again.waitFor("oaa")->value("result", -1), 0) << "known now";
    // The authorisation is sent directly, without signIn(), because the uid is registered by now
    // and the reply's own fields are wanted.
    again.send(again.authorizeMessage("1001", "Ayla K."));
    const auto auth = again.waitFor("aaa");
    ASSERT_TRUE(auth);
    EXPECT_EQ((*auth)["status"]["chips"], 10000.0);
    EXPECT_EQ((*auth)["rooms"].size(), 3u);
    EXPECT_EQ((*auth)["lv"]["2"], "1.0.0") << "no update prompt";
    EXPECT_TRUE(c.closedByServer()) << "a second sign-in takes the player's place";

    // The chips request goes out first, so an answer to it would arrive before the "oaa" reply.
    // next() is used because waitFor() would quietly skip such an answer and hide the failure.
    Client early(server.port());
    early.send({{"k", "aak"}});
    early.send({{"k", "oaa"}, {"uid", "1001"}});
    EXPECT_EQ(early.next()->value("k", ""), "oaa") << "nothing but the sign-in before signing in";
}

// Follows one table through opening, joining, leaving, watching and choosing a seat, with the
// other player's view checked at each change. With no bots the user and waiting counts depend on
// these two clients alone.
TEST(LobbyTest, RoomsTablesAndPlayNow) {
    Config cfg = quickConfig();
    cfg.bots = 0;
    ServerThread server(cfg);
    Client a(server.port()), b(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    ASSERT_TRUE(b.signIn("2002", "Berk T."));
    // A new player has 10000 chips, so room 3 with its cost of 100000 answers 1002, while 9 is no
    // room at all and answers 1001.
    struct Case {
        int room;
        int result;
    } rooms[] = {{1, 0}, {2, 0}, {3, 1002}, {9, 1001}};
    for (const auto& c : rooms) {
        a.send({{"k", "aab"}, {"room", c.room}});
        const auto r = a.waitFor("aab");
        ASSERT_TRUE(r);
        EXPECT_EQ((*r)["result"], c.result) << c.room;
        if (c.result == 1002) {
            EXPECT_EQ((*r)["roomCost"], 100000.0);
        }
    }
    // The loop ended on two refusals, so room 1 is entered again to make the room explicit before
    // asking to play.
    a.send({{"k", "aab"}, {"room", 1}});
    ASSERT_TRUE(a.waitFor("aab"));
    a.send({{"k", "aan"}});  // nothing waits: a table of the room's lowest stake is opened
    const auto made = a.waitFor("aae");
    ASSERT_TRUE(made && (*made)["result"] == 0);
    EXPECT_EQ((*made)["roomId"], 1);
    EXPECT_EQ((*made)["gameCost"], 50.0);
    b.send({{"k", "aab"}, {"room", 1}});
    ASSERT_TRUE(b.waitFor("aab"));
    b.send({{"k", "aaf"}, {"room", 1}});
    const auto list = b.waitFor("aaf");
    ASSERT_TRUE(list);
    ASSERT_EQ((*list)["gameList"].size(), 1u);
    EXPECT_EQ((*list)["gameList"][0]["id"], (*made)["gameId"]);
    EXPECT_EQ((*list)["gameList"][0]["userCount"], 1);
    EXPECT_EQ((*list)["waitingCount"], 1);
    b.send({{"k", "aan"}, {"autoJoin", true}});  // the waiting table takes the second player
    const auto joined = b.waitFor("aac");
    ASSERT_TRUE(joined && (*joined)["result"] == 0);
    EXPECT_EQ((*joined)["gameId"], (*made)["gameId"]);
    EXPECT_EQ((*joined)["pos"], 1);
    b.send({{"k", "aag"}});
    EXPECT_EQ(b.waitFor("aag")->value("result", -1), 0);
    // This wait also moves the earlier "cad" about seat 1 out of the inbox. The "cad" read at the
    // end of the test is therefore the one for seat 2.
    const auto gone = a.waitFor("cab");
    ASSERT_TRUE(gone);
    EXPECT_EQ((*gone)["pos"], 1);
    EXPECT_EQ((*gone)["ownerUid"], "1001");

    // Back as a watcher, then to a seat of its choice.
    b.send({{"k", "aac"}, {"game", (*made)["gameId"]}, {"isVelmor", false}});
    const auto watching = b.waitFor("aac");
    ASSERT_TRUE(watching);
    // Without autoJoin the same "aac" request only lets the player watch: no seat, hence -1, and
    // an entry among the spectators.
    EXPECT_EQ((*watching)["pos"], -1);
    EXPECT_EQ((*watching)["spectators"].size(), 1u);
    EXPECT_EQ((*a.waitFor("caa"))["player"]["uid"], "2002");
    b.send({{"k", "aam"}, {"pos", 0}});
    EXPECT_EQ(b.waitFor("aam")->value("result", -1), 1001) << "taken";
    b.send({{"k", "aam"}, {"pos", 2}});
    const auto sat = b.waitFor("aam");
    ASSERT_TRUE(sat);
    // Json is an ordered_json, whose equality also looks at the order of the keys. A whole-message
    // comparison like this one thus fails on an extra field, a missing one or a changed order.
    EXPECT_EQ(*sat, (Json{{"k", "aam"},
                          {"result", 0},
                          {"roomId", 1},
                          {"pos", 2},
                          {"owner", false},
                          {"me",
                           {{"uid", "2002"},
                            {"name", "Berk T."},
                            {"pos", 2},
                            {"chips", 10000.0},
                            {"status", 1},
                            {"double", false}}}}));
    EXPECT_EQ((*a.waitFor("cad"))["player"]["pos"], 2);
}

// Two players at a table without bots; the owner deals.
class TwoPlayerTest : public ::testing::Test {
protected:
    // Leaves a running hand in which a owns the table, sits at seat 0 and holds 15 tiles with the
    // first throw to make, while b sits at seat 1 with 14. On the way it sends requests that are
    // too early, each of which must be refused without spoiling the later legal one.
    void SetUp() override {
        ASSERT_TRUE(a.signIn("1001", "Ayla K."));
        ASSERT_TRUE(b.signIn("2002", "Berk T."));
        a.send(createTable());
        const auto made = a.waitFor("aae");
        ASSERT_TRUE(made && (*made)["result"] == 0);
        gameId = (*made)["gameId"].get<int>();
        b.send({{"k", "aam"}, {"pos", 1}});
        EXPECT_EQ(b.waitFor("aam")->value("result", -1), 1) << "not at the table yet";
        // The same request gets three answers as the state changes: 1004 from a player without a
        // table, 1001 from a seated player who is not the owner, and 0 from the owner.
        b.send({{"k", "aah"}});
        EXPECT_EQ(b.waitFor("aah")->value("result", -1), 1004) << "no table";
        // The id goes out as a floating-point number, so a table 7 is asked for as 7.0 and must
        // still be found.
        b.send({{"k", "aac"}, {"game", static_cast<double>(gameId)}, {"isVelmor", false}, {"autoJoin", true}});
        const auto joined = b.waitFor("aac");
        ASSERT_TRUE(joined && (*joined)["result"] == 0);
        EXPECT_EQ((*joined)["pos"], 1);
        EXPECT_EQ((*joined)["players"].size(), 2u);
        ASSERT_TRUE(a.waitFor("cad"));
        b.send({{"k", "aah"}});
        EXPECT_EQ(b.waitFor("aah")->value("result", -1), 1001) << "only the owner starts";
        a.send({{"k", "aah"}});
        EXPECT_EQ(a.waitFor("aah")->value("result", -1), 0);
        // Each player gets a "cac" of its own with only its own tiles, so both have to be read to
        // know the two hands.
        const auto da = a.waitFor("cac"), db = b.waitFor("cac");
        ASSERT_TRUE(da && db);
        handA = (*da)["deck"].get<std::vector<int>>();
        handB = (*db)["deck"].get<std::vector<int>>();
        indicator = (*da)["gosterge"].get<int>();
        EXPECT_EQ((*da)["starterPos"], 0);
        EXPECT_EQ(handA.size(), 15u);
        EXPECT_EQ(handB.size(), 14u);
    }

    static Config noBots() {
        Config c = quickConfig();
        c.bots = 0;
        // 30 seconds a turn keeps the server from playing for an idle player in the middle of a
        // test.
        c.turn = 30;
        return c;
    }
    // Declared before the clients because they need its port, and members are destroyed in reverse
    // order, so the clients close while the server still runs.
    ServerThread server{noBots()};
    Client a{server.port()}, b{server.port()};
    int gameId = 0;
    std::vector<int> handA, handB;
    int indicator = -1;
};

// Sends every refused move first and the legal ones afterwards on the same hand. If a refusal had
// altered tiles, turn or pile, the exact replies further down would no longer match.
TEST_F(TwoPlayerTest, IllegalMovesAreRefusedWithTheClientsCodesAndChangeNothing) {
    const Indicator ind = Indicator::of(indicator);
    const int notIndicator =
        *std::find_if(handA.begin(), handA.end(), [&](int id) { return !ind.isIndicatorCopy(id); });
    // The 14 tiles left after throwing the first. Laid down as a single group they have the right
    // count but form no valid set, so the finish gets 1003; a finish that does not account for all
    // tiles gets 1002.
    std::vector<int> rest(handA.begin() + 1, handA.end());
    // Each row names the sender and the code its reply carries. The result depends on the request:
    // out of turn is 1001 for a throw or a take but 1 for a finish. Starting again answers 0
    // although a hand is running, and must still not deal a new one.
    struct Case {
        const char* what;
        Client* who;
        Json m;
        const char* k;
        int result;
    } cases[] = {
        {"B throws out of turn", &b, {{"k", "bab"}, {"token", handB[0]}}, "bab", 1001},
        {"B takes out of turn", &b, {{"k", "baa"}, {"from", 1}}, "baa", 1001},
        {"B takes from a pile that is none", &b, {{"k", "baa"}, {"from", 7}}, "baa", 1001},
        {"A takes holding 15", &a, {{"k", "baa"}, {"from", 1}}, "baa", 1},
        {"A throws B's tile", &a, {{"k", "bab"}, {"token", handB[0]}}, "bab", 1003},
        {"A throws a text", &a, {{"k", "bab"}, {"token", "5"}}, "bab", 1003},
        {"A throws nothing", &a, {{"k", "bab"}}, "bab", 1003},
        {"A throws no tile", &a, {{"k", "bab"}, {"token", 300}}, "bab", 1003},
        {"A finishes with a heap",
         &a,
         {{"k", "bae"}, {"thrownTile", handA[0]}, {"hand", Json::array({rest})}},
         "bae",
         1003},
        {"A finishes with three tiles",
         &a,
         {{"k", "bae"}, {"thrownTile", handA[0]}, {"hand", {{handA[1], handA[2], handA[3]}}}},
         "bae",
         1002},
        {"A finishes with a text", &a, {{"k", "bae"}, {"thrownTile", handA[0]}, {"hand", "x"}}, "bae", 1002},
        {"B finishes out of turn", &b, {{"k", "bae"}, {"thrownTile", handB[0]}, {"hand", Json::array()}}, "bae", 1},
        {"A shows a tile that is no indicator", &a, {{"k", "bag"}, {"gostergeId", notIndicator}}, "bag", 1},
        {"A sits again", &a, {{"k", "aam"}, {"pos", 2}}, "aam", 1002},
        {"A starts again", &a, {{"k", "aah"}}, "aah", 0},
    };
    // Each reply is awaited before the next move is sent. Many rows share a code such as "bab", so
    // sending them together would make it unclear which reply belongs to which row.
    for (const auto& c : cases) {
        c.who->send(c.m);
        const auto r = c.who->waitFor(c.k);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ((*r)["result"], c.result) << c.what;
    }
    // From here on skipped holds only what arrives between the expected messages, which is what
    // the emptiness check below relies on.
    a.skipped.clear();
    b.skipped.clear();

    // Nothing changed: the legal moves go through, each told to both.
    const int t = handA.back();
    // A throw leaves the pile alone. The 76 comes from a set of 106 tiles less the indicator, 15
    // for the starter and 14 for the other player.
    a.send({{"k", "bab"}, {"token", t}});
    for (Client* c : {&a, &b}) {
        const auto thrown = c->waitFor("bab");
        ASSERT_TRUE(thrown);
        EXPECT_EQ(*thrown, (Json{{"k", "bab"}, {"result", 0}, {"pileCount", 76}, {"token", t}, {"nextPos", 1}}));
    }
    // From 0 takes the tile just thrown, so the pile stays at 76 and b gets t back. From 1, used
    // by a below, draws from the deck and brings it to 75.
    b.send({{"k", "baa"}, {"from", 0}});
    EXPECT_EQ(*b.waitFor("baa"), (Json{{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}, {"token", t}}));
    EXPECT_EQ(*a.waitFor("baa"), (Json{{"k", "baa"}, {"result", 0}, {"pileCount", 76}, {"from", 0}}))
        << "the others do not learn the tile";
    b.send({{"k", "bad"}});
    for (Client* c : {&a, &b}) EXPECT_EQ(*c->waitFor("bad"), (Json{{"k", "bad"}, {"result", 0}, {"pos", 1}}));
    b.send({{"k", "bad"}});
    EXPECT_EQ(b.waitFor("bad")->value("result", -1), 1) << "once a hand";
    b.send({{"k", "bab"}, {"token", t}});
    ASSERT_TRUE(a.waitFor("bab", 3000ms, [&](const Json& m) { return m["token"] == t && m["nextPos"] == 0; }));
    a.send({{"k", "baa"}, {"from", 1}});
    const auto drawn = a.waitFor("baa");
    ASSERT_TRUE(drawn);
    EXPECT_EQ((*drawn)["pileCount"], 75);
    EXPECT_TRUE(isTileId((*drawn)["token"].get<int>()));
    // Stands before the chat on purpose: b has not yet read its copies of the last throw and draw,
    // and the next wait for "bac" will move them into skipped.
    EXPECT_TRUE(a.skipped.empty() && b.skipped.empty()) << "nothing else was sent";

    // Chat goes to everyone at the table; too fast is refused.
    b.send({{"k", "bac"}, {"text", "  Merhaba, iyi oyunlar!  "}});
    for (Client* c : {&a, &b}) {
        const auto line = c->waitFor("bac");
        ASSERT_TRUE(line);
        EXPECT_EQ((*line)["senderName"], "Berk T.");
        EXPECT_EQ((*line)["senderPos"], 1);
        EXPECT_EQ((*line)["senderUid"], "2002");
        EXPECT_EQ((*line)["result"], 0);
    }
    // Sent right after the first line, so it comes too soon; the refusal uses the same code "bac"
    // with result 1.
    b.send({{"k", "bac"}, {"text", "tekrar"}});
    EXPECT_EQ(b.waitFor("bac")->value("result", -1), 1);
}

// The stake check comes first and holds for any deal. The reward needs b to hold a copy of the
// indicator, which depends on the shuffle, so the rest of the test may be skipped.
TEST_F(TwoPlayerTest, TheStakesArePaidAndTheIndicatorRewarded) {
    a.send({{"k", "aak"}});
    EXPECT_EQ(a.waitFor("aak")->value("chips", 0.0), 9900.0) << "the stake of the hand";
    const Indicator ind = Indicator::of(indicator);
    auto shown = std::find_if(handB.begin(), handB.end(), [&](int id) { return ind.isIndicatorCopy(id); });
    if (shown == handB.end()) GTEST_SKIP() << "B holds no indicator in this deal";
    b.send({{"k", "bag"}, {"gostergeId", *shown}});
    // Read from a, not from b, to show that the other player is told of the reward as well.
    const auto r = a.waitFor("bag");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Json{{"k", "bag"}, {"result", 0}, {"pos", 1}, {"rewardGiven", true}, {"reward", 100.0}}));
}

TEST_F(TwoPlayerTest, AFinishIsToldToAllAndPaysThePot) {
    // A's tiles made into four groups and a tile to throw, under an indicator of red 12.
    const std::vector<int> held = {0, 1, 2, 16, 17, 18, 32, 33, 34, 35, 48, 49, 50, 51, 100};
    // Runs on the server's thread, so no handler touches the hand at the same time, and call()
    // waits for the result, which keeps the captured references alive. Only a's tiles and the
    // indicator are replaced; b's tiles stay as dealt.
    server.call([&](World& w) {
        Hand* h = w.table(gameId)->handForTests();
        h->indicator = Indicator::of(11);
        h->tiles[0] = held;
        return 0;
    });
    // 3 + 3 + 4 + 4 make 14 tiles, and with 100 thrown all 15 are used. The first attempt leaves
    // out 51 and is refused, yet the hand goes on, since the full finish is then accepted.
    const Json groups = {{0, 1, 2}, {16, 17, 18}, {32, 33, 34, 35}, {48, 49, 50, 51}};
    a.send({{"k", "bae"}, {"thrownTile", 100}, {"hand", {{0, 1, 2}, {16, 17, 18}, {32, 33, 34, 35}, {48, 49, 50}}}});
    EXPECT_EQ(a.waitFor("bae")->value("result", -1), 1002) << "a tile left out";
    a.send({{"k", "bae"}, {"thrownTile", 100}, {"hand", groups}});
    // The winner had 9900 after its stake and gets the pot of two stakes: 9900 + 200 = 10100. The
    // loser gets nothing back and stays at 9900.
    const Json end = {{"k", "bae"},        {"result", 0},       {"hand", groups},
                      {"double", false},   {"playerCount", 2},  {"winnerChips", 10100.0},
                      {"gameCost", 100.0}, {"isDouble", false}, {"riskWon", false},
                      {"thrownTile", 100}, {"riskAmount", 0.0}};
    EXPECT_EQ(*a.waitFor("bae"), end);
    EXPECT_EQ(*b.waitFor("bae"), end);
    b.send({{"k", "aak"}});
    EXPECT_EQ(b.waitFor("aak")->value("chips", 0.0), 9900.0);
    // With the hand over, the code is 1002 and not the 1001 of a throw out of turn.
    b.send({{"k", "bab"}, {"token", handB[0]}});
    EXPECT_EQ(b.waitFor("bab")->value("result", -1), 1002) << "no hand runs now";
    a.send({{"k", "aah"}});
    EXPECT_EQ(a.waitFor("aah")->value("result", -1), 0);
    const auto next = b.waitFor("cac");
    ASSERT_TRUE(next);
    EXPECT_EQ((*next)["starterPos"], 1) << "the next seat starts the next hand";
    EXPECT_EQ((*next)["currentTurn"], 2);
    // The starter gets 15 tiles, so this size confirms that b really starts and is not merely
    // named as the starter.
    EXPECT_EQ((*next)["deck"].size(), 15u);
}

// Lets the scripted player draw and throw until a second deal arrives. It never declares a finish
// itself, so the first hand ends through the bot or through an empty deck, and either way
// handsEnded goes up.
TEST(BotTableTest, AHandAgainstABotPlaysToItsEndAndTheNextHandIsDealt) {
    Config c = quickConfig();
    c.bots = 1;
    c.turn = 30;
    ServerThread server(c);
    Client a(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    a.send(createTable(100, 3));
    ScriptedPlayer p(a);
    ASSERT_TRUE(a.waitFor("cad")) << "a bot sits down";
    // Waiting for "cad" passed over the "aae" reply, from which the scripted player learns that it
    // has seat 0. Without this replay its seat would stay -1 and it would not recognise its own
    // turn.
    for (const auto& m : std::exchange(a.skipped, {})) p.on(m);
    a.send({{"k", "aah"}});  // the owner deals (with two players nothing starts by itself)
    const auto end = std::chrono::steady_clock::now() + 60s;
    // Stops at the second deal, so exactly one finished hand is expected. The limit of 60 seconds
    // turns a stuck hand into failed expectations instead of an endless wait.
    while (p.handsDealt < 2 && std::chrono::steady_clock::now() < end)
        if (!p.step(20)) break;
    EXPECT_EQ(p.handsEnded, 1);
    EXPECT_EQ(p.handsDealt, 2) << "a series of three deals its next hand by itself";
    EXPECT_TRUE(p.faults.empty()) << ::testing::PrintToString(p.faults);
}

TEST(IdleTest, TheServerPlaysAnIdleTurnAndThreeInARowTakeThePlayerOff) {
    Config cfg = quickConfig();
    cfg.bots = 0;
    // 0.15 seconds a turn, so that several idle turns pass well within the waits below.
    cfg.turn = 0.15;
    ServerThread server(cfg);
    Client a(server.port()), b(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    ASSERT_TRUE(b.signIn("2002", "Berk T."));
    a.send(createTable());
    const int gameId = (*a.waitFor("aae"))["gameId"].get<int>();
    b.send({{"k", "aac"}, {"game", gameId}, {"autoJoin", true}});
    ASSERT_TRUE(b.waitFor("aac"));
    a.send({{"k", "aah"}});
    const auto deal = a.waitFor("cac");
    ASSERT_TRUE(deal && b.waitFor("cac"));
    const auto handA = (*deal)["deck"].get<std::vector<int>>();

    // A holds 15 and lets the time pass: the server throws one of them.
    const auto first = b.waitFor("bab");
    ASSERT_TRUE(first);
    // 1004 instead of 0 tells the table that the server made this throw, not the player.
    EXPECT_EQ((*first)["result"], 1004);
    EXPECT_EQ((*first)["nextPos"], 1);
    EXPECT_NE(std::find(handA.begin(), handA.end(), (*first)["token"].get<int>()), handA.end());
    // B has not taken: the deck's top is drawn for it and thrown.
    const auto second = a.waitFor("bab", 3000ms, [](const Json& m) { return m["nextPos"] == 0; });
    // The filter on nextPos was needed because a also received the first throw, whose nextPos is
    // 1.
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["result"], 1004);
    // One tile drawn for b from the 76 left after the deal. It is thrown at once, so b still holds
    // 14.
    EXPECT_EQ((*second)["pileCount"], 75);
    EXPECT_EQ((*second)["nextPos"], 0);
    const auto drawn = b.waitFor("baa");
    ASSERT_TRUE(drawn) << "the draw is told to the idle player as its take";
    EXPECT_EQ((*drawn)["token"], (*second)["token"]);
    // The third idle turn of A in a row takes it off the table; B is told, and left alone.
    const auto off = a.waitFor("aag", 5000ms);
    // Turns alternate, so a's third idle turn is the fifth in all, after about 0.75 seconds. By
    // then b has idled only twice in a row and keeps its seat.
    ASSERT_TRUE(off);
    // A player who asks to leave gets "aag" with 0; being taken off is told by the same code with
    // 1.
    EXPECT_EQ((*off)["result"], 1);
    const auto left = b.waitFor("cab", 5000ms);
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["pos"], 0);
    EXPECT_EQ((*left)["uid"], "1001");
    EXPECT_EQ((*left)["ownerUid"], "2002") << "the table passes to who is left";
}

// Each purchase takes two steps: "pua" announces an order id for a product, then "pud" or "pue"
// brings the proof for that order. The balance is read only at the end, so it catches a wrong
// credit from any step.
TEST(StoreTest, TheDesktopStoresProofsCreditTheChipsOnce) {
    ServerThread server;
    Client c(server.port());
    ASSERT_TRUE(c.signIn("1001", "Ayla K."));
    const std::string android = "com.tolvane.kestrova.chip.and.1";
    const std::string ios = "com.tolvane.kestrova.chip.ios.2";
    auto order = [&](const std::string& id, const std::string& product) {
        c.send({{"k", "pua"}, {"uid", "1001"}, {"oId", id}, {"pId", product}});
        return c.waitFor("pua")->value("result", -1);
    };
    EXPECT_EQ(order("o1", android), 0);
    EXPECT_EQ(order("o1", android), 1) << "an order id once";
    EXPECT_EQ(order("o2", "com.example.other"), 1) << "not a product";
    // Refers to order o1, accepted above, and is kept as a value so that the same proof can be
    // sent forged, correct and repeated.
    const Json pud = {{"k", "pud"},
                      {"uid", "1001"},
                      {"oId", "o1"},
                      {"pId", android},
                      {"sd", R"({"productId":"com.tolvane.kestrova.chip.and.1"})"},
                      {"sig", "desktop-signature"}};
    // The forged proof goes first: its refusal must not use up the order, since the correct one
    // has to be accepted afterwards.
    Json forged = pud;
    forged["sig"] = "forged";
    c.send(forged);
    EXPECT_EQ(c.waitFor("pud")->value("result", -1), 1);
    c.send(pud);
    EXPECT_EQ(c.waitFor("pud")->value("result", -1), 0);
    c.send(pud);
    EXPECT_EQ(c.waitFor("pud")->value("result", -1), 1) << "a proof pays once";
    EXPECT_EQ(order("o3", ios), 0);
    c.send({{"k", "pue"},
            {"uid", "1001"},
            {"oId", "o3"},
            {"pId", ios},
            {"rec", "desktop-receipt-desktop-1"},
            {"transId", "desktop-1"}});
    EXPECT_EQ(*c.waitFor("pue"), (Json{{"k", "pue"}, {"result", 0}, {"transId", "desktop-1"}}));
    c.send({{"k", "aak"}});
    // The 10000 a new player starts with plus one credit for each of the two proven orders, 360000
    // in all. A credit for the forged or the repeated proof would raise the sum.
    EXPECT_EQ(c.waitFor("aak")->value("chips", 0.0), 10000.0 + 100000 + 250000);
}

TEST(ReconnectTest, ADroppedPlayerComesBackIntoItsRunningHandOrIsToldItIsOver) {
    Config cfg = quickConfig();
    cfg.bots = 1;
    cfg.turn = 30;
    // The seat is kept for 3 seconds, enough to come back at once and short enough to outwait. The
    // long turn makes sure that nobody plays the absent player's tiles before it returns.
    cfg.keep = 3;
    ServerThread server(cfg);
    std::vector<int> hand;
    {
        // The inner scope ends the client, whose destructor closes the socket without a leave
        // request, so the server sees a dropped connection.
        Client a(server.port());
        ASSERT_TRUE(a.signIn("1001", "Ayla K."));
        a.send(createTable());
        ASSERT_TRUE(a.waitFor("cad"));
        a.send({{"k", "aah"}});
        const auto deal = a.waitFor("cac");
        ASSERT_TRUE(deal);
        hand = (*deal)["deck"].get<std::vector<int>>();
    }  // the connection drops while the player holds 15 tiles on its turn
    ASSERT_EQ(hand.size(), 15u);
    Client back(server.port());
    back.send(back.authorizeMessage("1001", "Ayla K.", "ffffffffffffffffffffffffffffffff", "raa"));
    EXPECT_EQ(back.waitFor("raa")->value("result", -1), 1001) << "a wrong digest";
    // "raa" stands in for the whole sign-in, so signIn() is not called on this connection. The
    // refused attempt before it costs neither the connection nor the seat.
    back.send(back.authorizeMessage("1001", "Ayla K.", SECRET, "raa"));
    const auto r = back.waitFor("raa");
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)["result"], 0);
    EXPECT_TRUE((*r)["active"].get<bool>());
    EXPECT_EQ((*r)["myPos"], 0);
    EXPECT_EQ((*r)["currentTurn"], 0);
    // Compared as a list, so the tiles must come back in the order they were dealt.
    EXPECT_EQ((*r)["myHand"].get<std::vector<int>>(), hand);
    EXPECT_EQ((*r)["ground"].size(), 4u);
    EXPECT_EQ((*r)["players"].size(), 2u);
    // Still the count of a fresh deal: nobody drew while the starter was away.
    EXPECT_EQ((*r)["pileCount"], 76);
    // Out of 30 seconds, which leaves about ten for a slow machine before the check would fail.
    EXPECT_GT((*r)["timeLeft"].get<int>(), 20);
    // Shows that the new connection really holds the seat and can make the throw that was pending
    // when the old one dropped.
    back.send({{"k", "bab"}, {"token", hand.back()}});
    ASSERT_TRUE(back.waitFor("bab", 3000ms, [](const Json& m) { return m["result"] == 0; })) << "plays on";

    back.close();
    std::this_thread::sleep_for(4500ms);  // longer than the seat is kept
    Client late(server.port());
    late.send(late.authorizeMessage("1001", "Ayla K.", SECRET, "raa"));
    // A valid digest after the 3 seconds are over gets 1002, told apart from 1001 for a wrong
    // digest and from 1004 below for a uid that never registered.
    EXPECT_EQ(late.waitFor("raa")->value("result", -1), 1002) << "the hand went on without it";
    Client unknown(server.port());
    unknown.send(unknown.authorizeMessage("9999", "Kim", SECRET, "raa"));
    EXPECT_EQ(unknown.waitFor("raa")->value("result", -1), 1004);
}

}  // namespace
}  // namespace okey::devserver::testing
