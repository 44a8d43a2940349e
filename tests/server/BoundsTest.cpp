// What one client can hold of the server: connections past the cap, a connection that never
// signs in, an unfinished frame, accepts at the open-file limit, over-long uids and stakes
// outside the room's bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Config.h"
#include "FrameReader.h"
#include "World.h"
#include "server/ServerHarness.h"

namespace okey::devserver::testing {
namespace {

// Checks the server's limits by making them small or stepping just past them. The server tests run
// a real server on its own port, connect clients to it, and look at its internal state through
// functions handed over to run on it. The frame reader is driven directly with chosen pieces of
// bytes, and the command line is parsed with no server at all. Bots are turned off so that the
// connections and tables are those the test makes.
Config noBots() {
    Config c = quickConfig();
    c.bots = 0;
    return c;
}

// A full round trip within two seconds, which shows that the connection is still served and not
// merely open; a timeout gives false.
bool answers(Client& c) {
    c.send({{"k", "aak"}});
    return c.waitFor("aak", 2000ms).has_value();
}

TEST(BoundsTest, ConnectionsPastTheCapAreClosedAndAFreedPlaceIsTakenAgain) {
    Config cfg = noBots();
    cfg.maxConnections = 2;
    ServerThread server(cfg);
    // Held by pointer so that the test can close this connection halfway through by destroying the
    // client.
    auto a = std::make_unique<Client>(server.port());
    Client b(server.port());
    ASSERT_TRUE(a->signIn("1001", "Ayla"));
    ASSERT_TRUE(b.signIn("2002", "Berk"));
    Client third(server.port());
    // The connection is opened first and then closed by the server, so the test waits for the
    // close instead of expecting the connect to fail.
    EXPECT_TRUE(third.closedByServer(2000ms));
    EXPECT_EQ(server.onServer([](Server& s) { return s.refused(); }), 1);
    a.reset();
    // The server notices the closed connection in its own time. Without this wait the fourth
    // client could arrive while the first still counts, and be refused.
    ASSERT_TRUE(eventually([&] { return server.call([](World& w) { return w.sessionCount(); }) == 1; }));
    Client fourth(server.port());
    EXPECT_TRUE(fourth.signIn("3003", "Cem")) << "the place the first left is free again";
    EXPECT_TRUE(answers(b));
}

TEST(BoundsTest, AConnectionThatNeverSignsInIsClosedAndOneThatDidStays) {
    Config cfg = noBots();
    cfg.signInWait = 0.3;
    ServerThread server(cfg);
    // Three kinds of connection share one server: one stays silent, one signs in, and one sends a
    // message that is not a sign-in.
    Client idle(server.port()), player(server.port()), late(server.port());
    ASSERT_TRUE(player.signIn("1001", "Ayla"));
    late.send({{"k", "oaa"}, {"uid", "2002"}});  // talks, but never signs in
    ASSERT_TRUE(late.waitFor("oaa"));
    EXPECT_TRUE(idle.closedByServer(3000ms));
    EXPECT_TRUE(late.closedByServer(3000ms));
    // 400 ms is longer than the 300 ms limit, so the player has outlived it even when counted from
    // here.
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(answers(player)) << "a signed-in player has no time limit";
}

// Frames split anywhere between reads, and the bound on one that is not finished.
TEST(FrameReaderTest, FramesAcrossReadsAndTheBound) {
    // Reads are fed in order, frames are what must come out, and last is the result of the final
    // feed. Strings with a zero byte inside are given an explicit length, since a plain literal
    // would end at the first zero.
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        std::vector<std::string> frames;
        FrameReader::Fed last;
    } cases[] = {
        {"two in one read", {std::string("ab\0cd\0", 6)}, {"ab", "cd"}, FrameReader::Fed::Taken},
        {"one across three reads", {"a", "bc", std::string("d\0", 2)}, {"abcd"}, FrameReader::Fed::Taken},
        {"empty frames", {std::string("\0\0", 2)}, {"", ""}, FrameReader::Fed::Taken},
        {"exactly the bound", {std::string(8, 'x') + '\0'}, {std::string(8, 'x')}, FrameReader::Fed::Taken},
        {"one past the bound", {std::string(9, 'x')}, {}, FrameReader::Fed::TooLong},
        {"past the bound over reads", {"xxxxx", "xxxx"}, {}, FrameReader::Fed::TooLong},
        {"a finished frame, then too much",
         {std::string("ok\0", 3) + std::string(9, 'y')},
         {"ok"},
         FrameReader::Fed::TooLong},
    };
    for (const auto& c : cases) {
        // A new reader for each case, so no unfinished bytes carry over. The bound of 8 leaves out
        // the closing zero: eight characters and a zero pass, while nine are refused even without
        // one, also when they come as 5 + 4.
        FrameReader r(8);
        std::vector<std::string> got;
        FrameReader::Fed fed = FrameReader::Fed::Taken;
        for (const auto& bytes : c.reads) {
            fed = r.feed(bytes.data(), bytes.size(), [&](const std::string& f) {
                got.push_back(f);
                return true;
            });
            // After a refusal the remaining reads are not fed, so fed keeps the result that the
            // case expects.
            if (fed != FrameReader::Fed::Taken) break;
        }
        EXPECT_EQ(got, c.frames) << c.what;
        EXPECT_EQ(fed, c.last) << c.what;
    }

    FrameReader stops(8);
    int seen = 0;
    const std::string two("a\0b\0", 4);
    // The callback's result says whether to go on. The first call makes seen 1, and 1 < 1 is
    // false, so the reader stops after "a" although "b" is complete in the same read.
    EXPECT_EQ(stops.feed(two.data(), two.size(), [&](const std::string&) { return ++seen < 1; }),
              FrameReader::Fed::Stopped);
    EXPECT_EQ(seen, 1) << "nothing after a stop";
}

TEST(FrameReaderTest, AnUnfinishedFrameNeverHoldsMoreThanTheBound) {
    constexpr std::size_t BOUND = 64 << 10;
    FrameReader r(BOUND);
    const std::string chunk(1000, 'x');
    std::size_t most = 0;
    // The chunk has no zero byte, so no frame ever finishes and the loop ends only on a refusal.
    // 65 chunks make 65000 bytes, which fit in 65536; the 66th would make 66000. Capacity is
    // recorded after each accepted chunk.
    while (r.feed(chunk.data(), chunk.size(), [](const std::string&) { return true; }) == FrameReader::Fed::Taken)
        most = std::max(most, r.capacity());
    // Shows that the reader really filled up: at least 65536 - 1000 = 64536 bytes were waiting
    // when it refused.
    EXPECT_GE(r.pending(), BOUND - chunk.size());
    EXPECT_LE(most, BOUND) << "the buffer's doubling stops at the bound";
}

// A failed accept (as at the open-file limit) waits before the next try, longer each time,
// instead of trying again at once and spinning; the client waiting in the backlog is served.
TEST(BoundsTest, FailingAcceptsBackOffAndTheWaitingClientIsServed) {
    ServerThread server(noBots());
    Client first(server.port());
    ASSERT_TRUE(first.signIn("1001", "Ayla"));  // the accept after it fails four times
    // Runs on the server after the first client is in, when the accept for the next connection is
    // already waiting and so is not affected.
    server.onServer([](Server& s) {
        s.failAcceptsForTests(4);
        return 0;
    });
    Client second(server.port());  // accepted by the armed accept, which arms the failing ones
    ASSERT_TRUE(second.signIn("2002", "Berk"));
    // The failing tries may begin just before this clock starts, so the limit checked below is 600
    // ms and not the full 750.
    const auto start = std::chrono::steady_clock::now();
    Client waiting(server.port());
    ASSERT_TRUE(waiting.signIn("3003", "Cem"));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(server.onServer([](Server& s) { return s.acceptFailures(); }), 4);
    EXPECT_GE(waited, 600ms) << "50 + 100 + 200 + 400 ms between the tries";
}

TEST(BoundsTest, AUidLongerThanRegisterTakesIsRefusedEverywhere) {
    ServerThread server(noBots());
    Client c(server.port());
    // The longest accepted uid and one character more, so that the limit is checked from both
    // sides.
    const std::string longest(64, '7'), tooLong(65, '7');
    EXPECT_TRUE(c.signIn(longest, "Ayla"));
    Client d(server.port());
    d.send({{"k", "oaa"}, {"uid", tooLong}});
    EXPECT_EQ(d.waitFor("oaa")->value("result", -1), 1);
    d.send(d.authorizeMessage(tooLong, "Berk"));
    EXPECT_EQ(d.waitFor("aaa")->value("result", -1), 1);
    // The same uid by a third route, which reports the refusal with a different code from the two
    // before.
    d.send(d.authorizeMessage(tooLong, "Berk", SECRET, "raa"));
    EXPECT_EQ(d.waitFor("raa")->value("result", -1), 1004);
    // Looked up on the server itself, because a refusal sent to the client would not show whether
    // an account was made on the way.
    EXPECT_FALSE(server.call([&](World& w) { return w.account(tooLong) != nullptr; })) << "no account kept for it";
}

TEST(BoundsTest, AStakeOutsideTheRoomsBoundsIsRefused) {
    ServerThread server(noBots());
    Client c(server.port());
    ASSERT_TRUE(c.signIn("1001", "Ayla"));
    // Both ends of a range are allowed: room 1 takes 50 and 1000 but not 49 or 1000.5. Too low,
    // too high and negative each have their own result, and 499 fails in room 2 though room 1
    // would take it.
    struct Case {
        int room;
        double cost;
        int result;
    } cases[] = {
        {1, 0.0001, 1004}, {1, 49, 1004},  {1, 50, 0},  {1, 1000, 0},     {1, 1000.5, 1005},
        {1, -1, 1008},     {2, 499, 1004}, {2, 500, 0}, {2, 10001, 1005},
    };
    for (const auto& k : cases) {
        // The room is entered before the table is asked for, because the same stake can be allowed
        // in one room and refused in another.
        c.send({{"k", "aab"}, {"room", k.room}});
        ASSERT_EQ(c.waitFor("aab")->value("result", -1), 0);
        c.send({{"k", "aae"}, {"name", "Masa"}, {"gameCost", k.cost}, {"riskAmount", 0.0}, {"tc", 0}});
        const auto r = c.waitFor("aae");
        ASSERT_TRUE(r);
        EXPECT_EQ((*r)["result"], k.result) << "room " << k.room << " stake " << k.cost;
        // Only an accepted stake leaves the client with a table, so only then is there something
        // to undo before the next case.
        if (k.result == 0) {
            c.send({{"k", "aag"}});
            ASSERT_TRUE(c.waitFor("aag"));
        }
    }
}

}  // namespace
}  // namespace okey::devserver::testing

namespace okey::devserver::testing {
namespace {

TEST(ConfigTest, TheBoundsAndTheDailyBonusFromTheCommandLine) {
    // Refused arguments leave no config to look at, so their check is null and must not be called.
    // With no arguments the frame limit is 256 << 10 = 262144 bytes.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::function<bool(const Config&)> holds;
    } cases[] = {
        {{},
         true,
         [](const Config& c) { return c.maxConnections == 256 && c.maxFrame == 256u << 10 && c.dailyDay == 0; }},
        {{"--max-connections", "8"}, true, [](const Config& c) { return c.maxConnections == 8; }},
        {{"--max-connections", "0"}, false, nullptr},
        {{"--sign-in-wait", "2.5"}, true, [](const Config& c) { return c.signInWait == 2.5; }},
        {{"--sign-in-wait", "0"}, false, nullptr},
        {{"--max-frame", "4096"}, true, [](const Config& c) { return c.maxFrame == 4096; }},
        {{"--max-frame", "10"}, false, nullptr},
        {{"--daily-day", "3"}, true, [](const Config& c) { return c.dailyDay == 3; }},
        {{"--no-daily-bonus"}, true, [](const Config& c) { return c.dailyDay < 0; }},
    };
    ::setenv("KESTROVA_APP_SECRET", SECRET, 1);
    for (const auto& k : cases) {
        const ParsedArgs parsed = parseArgs(k.args);
        const std::string shown = k.args.empty() ? "(none)" : k.args[0];
        // Stops the test on a mismatch, so the config read below is known to exist.
        ASSERT_EQ(parsed.config.has_value(), k.ok) << shown << ": " << parsed.error;
        if (k.ok) {
            EXPECT_TRUE(k.holds(*parsed.config)) << shown;
        }
    }
    ::unsetenv("KESTROVA_APP_SECRET");
}

}  // namespace
}  // namespace okey::devserver::testing
