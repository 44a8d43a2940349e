// Many clients at once: a hundred scripted connections sign in, sit at 25 tables of four and
// play a whole hand each; and hostile bytes from some never disturb the others.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Table.h"
#include "World.h"
#include "server/ServerHarness.h"

namespace okey::devserver::testing {
namespace {

// Runs a server under many connections and under malformed input, with the timers set so long that
// tables move only when the clients act. The load test opens all connections, seats them table by
// table, starts the hands, and then steps every scripted player from one thread until each has
// seen a hand end. The bad input test records one player's view of a table, sends broken bytes
// from other connections, and requires the same view afterwards.
Config noBots() {
    Config c = quickConfig();
    c.bots = 0;
    c.turn = 60;     // nobody idles, however slow the machine
    c.start = 3600;  // the owners deal
    c.next = 3600;   // one hand each
    return c;
}

// The table waits after this: with no bots and an hour's start delay, the deal comes when the
// owner sends aah.
Json createTable() {
    return {{"k", "aae"}, {"name", "Masa"},    {"isSecure", false}, {"gos", false},
            {"tc", 0},    {"riskAmount", 0.0}, {"gameCost", 50.0},  {"isQuick", true}};
}

TEST(LoadTest, AHundredConnectionsPlayAHandEachAtTwentyFiveTables) {
    ServerThread server(noBots());
    constexpr int TABLES = 25;
    std::vector<std::unique_ptr<Client>> clients;
    // Each player refers to its client, so the clients are held by pointer and stay in place while
    // their vector grows. Declared second, the players are also destroyed first.
    std::vector<std::unique_ptr<ScriptedPlayer>> players;
    for (int i = 0; i < TABLES * SEATS; ++i) {
        clients.push_back(std::make_unique<Client>(server.port()));
        ASSERT_TRUE(clients.back()->connected()) << i;
        players.push_back(std::make_unique<ScriptedPlayer>(*clients.back()));
    }
    // Signing in starts only when all the connections are open, so the server holds all of them at
    // once.
    for (int i = 0; i < TABLES * SEATS; ++i)
        ASSERT_TRUE(
            clients[static_cast<std::size_t>(i)]->signIn("p" + std::to_string(i), "Oyuncu " + std::to_string(i)))
            << i;
    std::vector<int> tableIds;
    for (int t = 0; t < TABLES; ++t) {
        // Each table's clients are consecutive and the first is the owner: with four seats, table
        // 3 has clients 12 to 15.
        Client& owner = *clients[static_cast<std::size_t>(t * SEATS)];
        owner.send(createTable());
        const auto made = owner.waitFor("aae");
        ASSERT_TRUE(made && (*made)["result"] == 0);
        // The reply was taken by the wait above, so it is handed to the player, which follows the
        // game through such messages.
        players[static_cast<std::size_t>(t * SEATS)]->on(*made);
        tableIds.push_back((*made)["gameId"].get<int>());
    }
    for (int t = 0; t < TABLES; ++t)
        for (int s = 1; s < SEATS; ++s) {
            const auto i = static_cast<std::size_t>(t * SEATS + s);
            clients[i]->send({{"k", "aac"}, {"game", tableIds[static_cast<std::size_t>(t)]}, {"autoJoin", true}});
            // Waiting for each answer before the next client joins fixes the seating order, which
            // is why the position must equal s.
            const auto joined = clients[i]->waitFor("aac");
            ASSERT_TRUE(joined && (*joined)["result"] == 0 && (*joined)["pos"] == s) << *joined;
            players[i]->on(*joined);
        }
    // Dealing starts only once every table is full, so the 25 hands run side by side.
    for (int t = 0; t < TABLES; ++t) clients[static_cast<std::size_t>(t * SEATS)]->send({{"k", "aah"}});

    const auto end = std::chrono::steady_clock::now() + 120s;
    auto done = [&] { return std::all_of(players.begin(), players.end(), [](auto& p) { return p->handsEnded >= 1; }); };
    while (!done() && std::chrono::steady_clock::now() < end)
        for (auto& p : players) ASSERT_TRUE(p->step(0));
    // The loop above also ends when the 120 seconds are up, so the outcome is checked again here.
    ASSERT_TRUE(done()) << "not every hand ended in time";

    for (int t = 0; t < TABLES; ++t) {
        // The owner's record serves as the reference for the other seats of the table.
        const auto& first = players[static_cast<std::size_t>(t * SEATS)]->throws;
        // Four players draw the deck's 48 tiles and the 49th throw, after the last, ends the hand.
        EXPECT_EQ(first.size(), 49u) << "table " << t;
        for (int s = 0; s < SEATS; ++s) {
            const auto& p = *players[static_cast<std::size_t>(t * SEATS + s)];
            EXPECT_TRUE(p.faults.empty())
                << "table " << t << " seat " << s << ": " << ::testing::PrintToString(p.faults);
            EXPECT_EQ(p.throws, first) << "every seat saw the same throws at table " << t;
            // The next hand is an hour away, so exactly one was dealt, and after the last throw
            // every player is back to 14 tiles.
            EXPECT_EQ(p.handsDealt, 1);
            EXPECT_EQ(p.hand.size(), 14u);
        }
    }
    EXPECT_EQ(server.call([](World& w) { return static_cast<int>(w.tables().size()); }), TABLES);
}

TEST(BadInputTest, HostileBytesDropOnlyTheirSenderAndChangeNoTable) {
    Config c = noBots();
    // Small enough for the 5000 byte case to exceed, yet above the 2000 brackets of the nested
    // case, which therefore tests depth and not size.
    c.maxFrame = 4096;
    ServerThread server(c);
    Client a(server.port()), b(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla"));
    ASSERT_TRUE(b.signIn("2002", "Berk"));
    a.send(createTable());
    const int gameId = (*a.waitFor("aae"))["gameId"].get<int>();
    b.send({{"k", "aac"}, {"game", gameId}, {"autoJoin", true}});
    ASSERT_TRUE(b.waitFor("aac"));
    a.send({{"k", "aah"}});
    const auto deal = a.waitFor("cac");
    ASSERT_TRUE(deal);
    // Taken after the deal and before any bad input, so that a change made by one of the cases
    // would show in the comparison.
    const auto before = server.call([&](World& w) { return w.table(gameId)->restoreFields(*w.account("1001")); });

    // Dropped tells whether the server must close the sender. A closing zero completes each frame
    // except the one that is cut off.
    struct Case {
        const char* what;
        std::string bytes;
        bool dropped;
    } cases[] = {
        {"garbage", std::string("\x01\xff\xfe garbage", 11) + '\0', true},
        {"not JSON", std::string("{\"k\":\"bab\",") + '\0', true},
        {"JSON that is no object", std::string("[1,2,3]") + '\0', true},
        {"null", std::string("null") + '\0', true},
        {"bad UTF-8 in a text", std::string("{\"k\":\"bac\",\"text\":\"\xc3\x28\"}") + '\0', true},
        {"nested a thousand deep", std::string(1000, '[') + std::string(1000, ']') + '\0', true},
        {"an oversized frame", std::string(5000, 'x') + '\0', true},
        {"a frame cut off", std::string("{\"k\":\"ba"), true},  // then the connection closes
        {"an unknown code", std::string("{\"k\":\"zzz\",\"ts\":1}") + '\0', false},
        {"a code that is a number", std::string("{\"k\":7}") + '\0', false},
        {"no code", std::string("{\"ts\":1}") + '\0', false},
        {"wrong types", std::string(R"({"k":"aac","game":"x","autoJoin":"yes"})") + '\0', false},
        {"a move for another seat", std::string(R"({"k":"bab","token":3})") + '\0', false},
        {"a finish for another seat", std::string(R"({"k":"bae","thrownTile":1,"hand":[[1,2,3]]})") + '\0', false},
        {"a join with a huge table id", std::string(R"({"k":"aac","game":1e300})") + '\0', false},
    };
    int n = 0;
    for (const auto& x : cases) {
        // A new connection with its own uid for each case, as many are closed by the server. It
        // signs in first, so what follows is judged as coming from a signed-in player.
        Client evil(server.port());
        ASSERT_TRUE(evil.signIn("evil" + std::to_string(n++), "Kötü"));
        evil.sendRaw(x.bytes);
        // Without its closing zero this frame is only unfinished and gives the server nothing to
        // refuse yet, so the client closes the connection itself.
        if (std::string(x.what) == "a frame cut off") evil.close();
        else if (x.dropped) EXPECT_TRUE(evil.closedByServer()) << x.what;
        else {
            // An ordinary request after the bad one: its answer shows that the message was passed
            // over and the connection kept.
            evil.send({{"k", "aak"}});
            EXPECT_TRUE(evil.waitFor("aak")) << "still served after " << x.what;
        }
    }
    const auto after = server.call([&](World& w) { return w.table(gameId)->restoreFields(*w.account("1001")); });
    EXPECT_EQ(after, before) << "the table was not touched";
    // And the table plays on.
    const int t = (*deal)["deck"].back().get<int>();
    // The owner throws the last tile it was dealt, and the other player must see that very throw
    // accepted, so both the turn and the connections survived.
    a.send({{"k", "bab"}, {"token", t}});
    EXPECT_TRUE(b.waitFor("bab", 3000ms, [&](const Json& m) { return m["token"] == t && m["result"] == 0; }));
}

}  // namespace
}  // namespace okey::devserver::testing
