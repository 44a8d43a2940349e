// Chips over whole hands: every stake, reward and risk paid to someone, nothing made or lost,
// and the end push telling the clients what was paid; a hand that runs out of tiles ends the
// way the clients read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Table.h"
#include "World.h"
#include "server/TablePlay.h"

namespace okey::devserver::testing {
namespace {

// The chips of every account that ever sat at the table, and the pot of the running hand.
class Ledger {
public:
    Ledger(ServerThread& server, int tableId) : server_(server), tableId_(tableId) {}
    double total() {
        return server_.call([&](World& w) {
            double sum = 0;
            if (Table* t = w.table(tableId_)) {
                for (int s = 0; s < SEATS; ++s)
                    if (const Account* a = t->seat(s)) uids_.insert(a->uid);
                if (t->hand()) sum += t->hand()->pot;
            }
            for (const auto& uid : uids_) sum += w.account(uid)->chips;
            return sum;
        });
    }
    double pot() {
        return server_.call([&](World& w) {
            Table* t = w.table(tableId_);
            return t && t->hand() ? t->hand()->pot : -1.0;
        });
    }
    void setBotsFinish(bool finish) {
        server_.call([&](World& w) {
            w.table(tableId_)->setBotsFinishForTests(finish);
            return 0;
        });
    }

private:
    ServerThread& server_;
    int tableId_;
    std::set<std::string> uids_;
};

// Two players and two bots on an indicator table: hands with a double, the indicator shown,
// a player leaving mid-hand, hands the bots finish and hands that end with the deck empty.
// After every hand the chips of everyone who sat there, with the pot, add up as before.
TEST(TableChipsTest, NothingIsMadeOrLostOverWholeHands) {
    Config c = playingConfig(2);
    c.seed = 7;
    ServerThread server(c);
    Client a(server.port()), b(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    ASSERT_TRUE(b.signIn("2002", "Berk T."));
    constexpr double COST = 100;
    a.send(tableRequest(COST));
    const auto made = a.waitFor("aae");
    ASSERT_TRUE(made && (*made)["result"] == 0);
    const int gameId = (*made)["gameId"].get<int>();
    b.send(joinRequest(gameId));
    ScriptedPlayer pa(a), pb(b);
    pa.on(*made);
    Ledger ledger(server, gameId);

    std::optional<double> before;
    int doubles = 0, rewards = 0, finishes = 0, emptyDecks = 0;
    bool bLeft = false, bLeaving = false;
    double potAtDeal = -1;
    const auto end = std::chrono::steady_clock::now() + 120s;
    while (pa.handsEnded < 10 && std::chrono::steady_clock::now() < end) {
        ASSERT_TRUE(a.pump(10));
        if (!bLeft) {
            ASSERT_TRUE(b.pump(0));
        }
        for (const auto& m : std::exchange(b.inbox, {})) {
            if (bLeft) continue;
            pb.on(m);
            // B leaves in the third hand, right after the deal (on its turn or not).
            if (m.value("k", "") == "cac" && pb.handsDealt == 3) {
                b.send({{"k", "aag"}});
                bLeaving = true;
            }
            if (m.value("k", "") == "aag" && bLeaving) bLeft = true;
        }
        for (const auto& m : std::exchange(a.inbox, {})) {
            const std::string k = m.value("k", "");
            const int ended = pa.handsEnded;
            if (k == "cac") {
                if (!before) before = ledger.total();
                potAtDeal = ledger.pot();
                // A goes double in its second hand and shows the indicator whenever it can.
                const Indicator ind = Indicator::of(m["gosterge"].get<int>());
                for (int id : m["deck"].get<std::vector<int>>())
                    if (ind.isIndicatorCopy(id)) a.send({{"k", "bag"}, {"gostergeId", id}});
                if (pa.handsDealt == 1) a.send({{"k", "bad"}});
            }
            pa.on(m);
            if (k == "bad" && m.value("result", -1) == 0) ++doubles;
            if (k == "bag" && m.value("result", -1) == 0 && m.contains("rewardGiven")) ++rewards;
            if (k == "bae" && m.value("result", -1) == 0) {
                ++finishes;
                // The clients show the win as playerCount x cost: it is the pot paid at the deal.
                if (potAtDeal >= 0) {
                    EXPECT_EQ(m["playerCount"].get<int>() * COST, potAtDeal) << m.dump();
                }
            }
            if (k == "bab" && m.value("pileCount", -1) == 0) ++emptyDecks;
            if (pa.handsEnded != ended) {
                EXPECT_EQ(ledger.total(), *before) << "after hand " << pa.handsEnded << ": " << m.dump();
                // The second half: the bots never finish, every hand runs out of tiles.
                if (pa.handsEnded == 5) ledger.setBotsFinish(false);
                a.send({{"k", "aah"}});  // three seated after B left: the owner starts
            }
        }
    }
    EXPECT_EQ(pa.handsEnded, 10);
    EXPECT_TRUE(pa.faults.empty()) << ::testing::PrintToString(pa.faults);
    EXPECT_TRUE(bLeft);
    EXPECT_GE(doubles, 1);
    EXPECT_GE(rewards, 1) << "an indicator was shown with its reward";
    EXPECT_GE(finishes, 1);
    EXPECT_GE(emptyDecks, 5) << "the hands the bots may not finish";
}

// A planted finish at a table of three, with and without a leaver and a risk won by an okey
// thrown: the end push's playerCount, cost and risk give exactly what the winner was paid.
TEST(TableChipsTest, TheEndPushTellsWhatThePotAndTheRiskPaid) {
    struct Case {
        const char* what;
        double risk;
        bool cLeaves;
        int thrown;  // 100 a plain tile, 64 an okey under the indicator red 12
        int playerCount;
        double winnerChips, bChips, cChips;
    } cases[] = {
        {"all three stay", 0, false, 100, 3, 10200, 9900, 9900},
        {"C left mid-hand: its stake stays in the pot", 0, true, 100, 3, 10200, 9900, 9900},
        {"an okey thrown at a risk table", 50, false, 64, 3, 10300, 9850, 9850},
        {"the risk of a leaver too", 50, true, 64, 3, 10300, 9850, 9850},
    };
    for (const auto& tc : cases) {
        ServerThread server(playingConfig(0));
        Client a(server.port()), b(server.port()), cl(server.port());
        ASSERT_TRUE(a.signIn("1001", "Ayla K."));
        ASSERT_TRUE(b.signIn("2002", "Berk T."));
        ASSERT_TRUE(cl.signIn("3003", "Cem D."));
        a.send(tableRequest(100, tc.risk));
        const auto made = a.waitFor("aae");
        ASSERT_TRUE(made && (*made)["result"] == 0) << tc.what;
        const int gameId = (*made)["gameId"].get<int>();
        for (Client* p : {&b, &cl}) {
            p->send(joinRequest(gameId));
            ASSERT_TRUE(p->waitFor("aac")) << tc.what;
        }
        a.send({{"k", "aah"}});
        ASSERT_TRUE(cl.waitFor("cac")) << tc.what;
        if (tc.cLeaves) {
            cl.send({{"k", "aag"}});
            ASSERT_TRUE(a.waitFor("cab")) << tc.what;
        }
        const std::vector<int> held = {0, 1, 2, 16, 17, 18, 32, 33, 34, 35, 48, 49, 50, 51, tc.thrown};
        server.call([&](World& w) {
            Hand* h = w.table(gameId)->handForTests();
            h->indicator = Indicator::of(11);
            h->tiles[0] = held;
            return 0;
        });
        a.send({{"k", "bae"},
                {"thrownTile", tc.thrown},
                {"hand", {{0, 1, 2}, {16, 17, 18}, {32, 33, 34, 35}, {48, 49, 50, 51}}}});
        const auto ended = b.waitFor("bae");
        ASSERT_TRUE(ended) << tc.what;
        const double cost = (*ended)["gameCost"], risk = (*ended)["riskAmount"];
        const int n = (*ended)["playerCount"];
        EXPECT_EQ(n, tc.playerCount) << tc.what;
        EXPECT_EQ((*ended)["winnerChips"], tc.winnerChips) << tc.what;
        const double shownWin = n * cost + ((*ended)["riskWon"].get<bool>() ? (n - 1) * risk : 0);
        EXPECT_EQ(shownWin, tc.winnerChips - (10000 - cost)) << tc.what;
        const auto chips = server.call([&](World& w) {
            return std::array<double, 3>{w.account("1001")->chips, w.account("2002")->chips, w.account("3003")->chips};
        });
        EXPECT_EQ(chips[0], tc.winnerChips) << tc.what;
        EXPECT_EQ(chips[1], tc.bChips) << tc.what;
        EXPECT_EQ(chips[2], tc.cChips) << tc.what;
    }
}

// At a table of four, showing the indicator moves the reward from each of the three others to
// the shower, who gets three times it.
TEST(TableChipsTest, TheIndicatorRewardIsPaidByEachOtherSeat) {
    ServerThread server(playingConfig(0));
    Client a(server.port()), b(server.port()), cl(server.port()), d(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    ASSERT_TRUE(b.signIn("2002", "Berk T."));
    ASSERT_TRUE(cl.signIn("3003", "Cem D."));
    ASSERT_TRUE(d.signIn("4004", "Dila E."));
    a.send(tableRequest(100));
    const auto made = a.waitFor("aae");
    ASSERT_TRUE(made && (*made)["result"] == 0);
    const int gameId = (*made)["gameId"].get<int>();
    for (Client* p : {&b, &cl, &d}) {
        p->send(joinRequest(gameId));
        ASSERT_TRUE(p->waitFor("aac"));
    }
    a.send({{"k", "aah"}});
    ASSERT_TRUE(b.waitFor("cac"));
    // B holds the other copy of the indicator red 5.
    server.call([&](World& w) {
        Hand* h = w.table(gameId)->handForTests();
        h->indicator = Indicator::of(4);
        std::replace(h->tiles[0].begin(), h->tiles[0].end(), 56, 0);
        std::replace(h->tiles[2].begin(), h->tiles[2].end(), 56, 0);
        std::replace(h->tiles[3].begin(), h->tiles[3].end(), 56, 0);
        h->tiles[1][0] = 56;
        return 0;
    });
    b.send({{"k", "bag"}, {"gostergeId", 56}});
    const auto shown = d.waitFor("bag");
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (Json{{"k", "bag"}, {"result", 0}, {"pos", 1}, {"rewardGiven", true}, {"reward", 100.0}}));
    const auto chips = server.call([&](World& w) {
        std::map<std::string, double> out;
        for (const char* uid : {"1001", "2002", "3003", "4004"}) out[uid] = w.account(uid)->chips;
        return out;
    });
    EXPECT_EQ(chips.at("2002"), 9900 + 300);
    for (const char* uid : {"1001", "3003", "4004"}) EXPECT_EQ(chips.at(uid), 9900 - 100) << uid;
}

// With the bots never finishing, a hand runs to the end of the deck: the last throw tells it
// with a deck count of 0, the stakes come back, the table is cleared and the next hand dealt.
TEST(TableChipsTest, AnEmptyDeckEndsTheHandAsTheClientsReadIt) {
    ServerThread server(playingConfig(3));
    Client a(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    a.send(tableRequest(100, 0, false));
    const auto made = a.waitFor("aae");
    ASSERT_TRUE(made && (*made)["result"] == 0);
    const int gameId = (*made)["gameId"].get<int>();
    Ledger(server, gameId).setBotsFinish(false);
    ScriptedPlayer p(a);
    p.on(*made);
    std::vector<Json> throws;
    int deals = 0;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (deals < 2 && std::chrono::steady_clock::now() < end) {
        ASSERT_TRUE(a.pump(10));
        for (const auto& m : std::exchange(a.inbox, {})) {
            const std::string k = m.value("k", "");
            if (k == "bab") throws.push_back(m);
            if (k == "cac") ++deals;
            EXPECT_NE(k, "bae") << "no finish";
            if (k == "cac" && deals == 2) {
                EXPECT_EQ(m["currentTurn"], 2) << "the next hand is dealt";
                continue;
            }
            p.on(m);
        }
    }
    ASSERT_EQ(deals, 2);
    ASSERT_FALSE(throws.empty());
    // 48 tiles in the deck at four players: the 48th draw's throw is the last, with 0 left.
    const auto last = std::find_if(throws.begin(), throws.end(), [](const Json& m) { return m["pileCount"] == 0; });
    ASSERT_NE(last, throws.end());
    EXPECT_EQ(std::count_if(throws.begin(), last, [](const Json& m) { return m["pileCount"] == 0; }), 0);
    EXPECT_TRUE(last->contains("token") && last->contains("nextPos")) << last->dump();
    EXPECT_EQ(p.handsEnded, 1);
    EXPECT_TRUE(p.faults.empty()) << ::testing::PrintToString(p.faults);
    const double chipsAfter = server.call([](World& w) { return w.account("1001")->chips; });
    EXPECT_EQ(chipsAfter, 10000 - 100) << "the first stake came back; the second hand's is in the pot";
}

// The last person leaving a hand among bots leaves nobody to finish it: every stake goes back.
TEST(TableChipsTest, AHandLeftToTheBotsGivesEveryStakeBack) {
    ServerThread server(playingConfig(3));
    Client a(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    a.send(tableRequest(100, 0, false));
    ASSERT_TRUE(a.waitFor("cac"));
    const auto bots = server.call([](World& w) {
        std::vector<std::string> uids;
        for (const auto& [id, t] : w.tables())
            for (int s = 0; s < SEATS; ++s)
                if (const Account* b = t->seat(s); b && b->bot) uids.push_back(b->uid);
        return uids;
    });
    ASSERT_EQ(bots.size(), 3u);
    a.send({{"k", "aag"}});
    ASSERT_TRUE(a.waitFor("aag"));
    const auto chips = server.call([&](World& w) {
        std::vector<double> out{w.account("1001")->chips};
        for (const auto& uid : bots) out.push_back(w.account(uid)->chips);
        return out;
    });
    EXPECT_EQ(chips, (std::vector<double>{10000, 1'000'000, 1'000'000, 1'000'000}));
}

}  // namespace
}  // namespace okey::devserver::testing
