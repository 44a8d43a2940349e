// What players do for and with each other, over real sockets: gifts at a table, the daily
// bonus of a sign-in, friends with their statuses and pushes, the chip leaders, and reports.
#include <gtest/gtest.h>

#include "DailyBonus.h"
#include "Ranking.h"
#include "World.h"
#include "server/ServerHarness.h"

namespace okey::devserver::testing {
namespace {

// Without bots, the players at the tables and on the leaderboard are just the clients a test signs
// in, so exact counts can be expected.
Config noBots() {
    Config c = quickConfig();
    c.bots = 0;
    c.start = 30;  // no hand starts under a test
    return c;
}

// Gives -1 when no reply comes, which no expected balance equals. Messages that arrive ahead of
// the reply end up in skipped, so take any push you still need before asking for the chips.
double chipsOf(Client& c) {
    c.send({{"k", "aak"}});
    const auto r = c.waitFor("aak");
    return r ? r->value("chips", -1.0) : -1.0;
}

// Returns the new table's id, or -1 when the server refuses or doesn't answer. The owner is seated
// by opening the table and needs no sitAt() afterwards.
int openTable(Client& owner) {
    owner.send({{"k", "aae"}, {"name", "Masa"}, {"gameCost", 100.0}, {"riskAmount", 0.0}, {"tc", 0}, {"gos", true}});
    const auto made = owner.waitFor("aae");
    return made && (*made)["result"] == 0 ? (*made)["gameId"].get<int>() : -1;
}

bool sitAt(Client& c, int gameId) {
    c.send({{"k", "aac"}, {"game", gameId}, {"autoJoin", true}});
    const auto r = c.waitFor("aac");
    return r && (*r)["result"] == 0 && (*r)["pos"].get<int>() >= 0;
}

TEST(GiftTest, ToOnePlayerAndToTheTableTheSenderPaysAndTheOthersAreTold) {
    ServerThread server(noBots());
    Client a(server.port()), b(server.port()), c(server.port()), away(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla Kaya"));
    ASSERT_TRUE(b.signIn("2002", "Berk Tan"));
    ASSERT_TRUE(c.signIn("3003", "Çağrı Cem Şahin"));
    ASSERT_TRUE(away.signIn("4004", "Deniz Ak"));
    const int table = openTable(a);
    ASSERT_GT(table, 0);
    ASSERT_TRUE(sitAt(b, table));
    ASSERT_TRUE(sitAt(c, table));

    a.send({{"k", "aar"}, {"giftId", 2}, {"uid", "2002"}});
    const auto mine = a.waitFor("aar");
    ASSERT_TRUE(mine);
    // Comparing the whole object also catches an extra or missing field, which checks on single
    // fields would let through.
    EXPECT_EQ(*mine, (Json{{"k", "aar"},
                           {"result", 0},
                           {"giftId", 2},
                           {"uid", "2002"},
                           {"senderName", "Ayla K."},
                           {"receiverName", "Berk T."},
                           {"giftName", "Kahve"}}));
    // Both the receiver and the bystander at the table get the push, with the same sender and
    // receiver in it.
    for (Client* other : {&b, &c}) {
        const auto pushed = other->waitFor("caf");
        ASSERT_TRUE(pushed);
        EXPECT_EQ((*pushed)["senderUid"], "1001");
        EXPECT_EQ((*pushed)["receiverUid"], "2002");
        EXPECT_EQ((*pushed)["giftId"], 2);
        EXPECT_EQ((*pushed)["giftName"], "Kahve");
    }
    a.send({{"k", "aar"}, {"giftId", 1}, {"uid", "3003"}});
    EXPECT_EQ(a.waitFor("aar")->value("receiverName", ""), "Çağrı Ş.") << "a whole letter for the initial";
    // These two waits also use up the pushes of the second gift, so the three that b is expected
    // to get further down can only come from the gifts to the table.
    ASSERT_TRUE(c.waitFor("caf"));
    ASSERT_TRUE(b.waitFor("caf"));
    EXPECT_FALSE(a.waitFor("caf", 200ms)) << "the sender has its reply";
    EXPECT_EQ(chipsOf(a), 10000 - 100 - 50);
    EXPECT_EQ(chipsOf(b), 10000) << "a gift costs the receiver nothing";

    // To the table: one request per seated player, the sender included.
    for (const char* uid : {"1001", "2002", "3003"}) a.send({{"k", "aar"}, {"giftId", 1}, {"uid", uid}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.waitFor("aar")->value("result", -1), 0);
    // Berk is told of all three gifts, including the one to Ayla herself and the one to him.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(b.waitFor("caf"));
    EXPECT_EQ(chipsOf(a), 10000 - 100 - 50 - 3 * 50);

    struct Case {
        const char* what;
        Json gift;
        int result;
    } refused[] = {
        {"a gift the catalogue lacks", {{"k", "aar"}, {"giftId", 99}, {"uid", "2002"}}, 1001},
        {"no gift id", {{"k", "aar"}, {"uid", "2002"}}, 1001},
        {"nobody of that uid", {{"k", "aar"}, {"giftId", 1}, {"uid", "9999"}}, 1001},
        {"a receiver at no table of the sender's", {{"k", "aar"}, {"giftId", 1}, {"uid", "4004"}}, 1003},
        {"more than the sender has", {{"k", "aar"}, {"giftId", 6}, {"uid", "2002"}}, 1002},
    };
    // Ayla has 10,000 - 100 - 50 - 150 = 9,700 here and 4,700 after this gift, so the same gift in
    // the last refused case costs more than she has and gives 1002. The other cases fail for their
    // own reasons, since 4,700 still covers a gift of 50.
    a.send({{"k", "aar"}, {"giftId", 6}, {"uid", "2002"}});  // 5,000: what is left is below another
    ASSERT_EQ(a.waitFor("aar")->value("result", -1), 0);
    const double left = chipsOf(a);
    for (const auto& k : refused) {
        a.send(k.gift);
        const auto r = a.waitFor("aar");
        ASSERT_TRUE(r) << k.what;
        EXPECT_EQ((*r)["result"], k.result) << k.what;
    }
    EXPECT_EQ(chipsOf(a), left) << "a refused gift costs nothing";
    away.send({{"k", "aar"}, {"giftId", 1}, {"uid", "1001"}});
    EXPECT_EQ(away.waitFor("aar")->value("result", -1), 1003) << "the sender is at no table";
}

TEST(GiftTest, TheSignInCarriesTheCatalogueWithPicturesOfTheTextures) {
    ServerThread server(noBots());
    Client a(server.port());
    // The authorise message is sent directly because signIn() returns only a bool, and this test
    // needs the reply itself.
    a.send(a.authorizeMessage("1001", "Ayla"));
    const auto auth = a.waitFor("aaa");
    ASSERT_TRUE(auth);
    const Json& gifts = (*auth)["gifts"];
    ASSERT_GE(gifts.size(), 4u);
    for (const auto& g : gifts) {
        EXPECT_TRUE(g["id"].is_number_integer());
        EXPECT_FALSE(g["name"].get<std::string>().empty());
        EXPECT_GT(g["cost"].get<double>(), 0);
        // rfind() with position 0 can match only at the start of the string, so this is a prefix
        // test.
        EXPECT_EQ(g["className"].get<std::string>().rfind("gift_", 0), 0u) << g.dump();
    }
}

// The series by the calendar: the day the account was last paid and the day it signs in.
TEST(DailyBonusTest, TheSeriesMovesOnOncePerDayAndStartsOverAfterAMissedDay) {
    // Days are plain day numbers. An offered value of 0 follows the calendar, a positive one
    // forces that day, and -1 turns the bonus off. Last paid on 103 as day 4, a sign-in on 104 is
    // day 5 and pays 5,000; last paid on 100, a sign-in on 102 has missed a day and is day 1
    // again. A day of 0 in the result means that nothing was paid.
    struct Case {
        const char* what;
        long lastDaily;
        int lastDay;
        long today;
        int offered;
        int friends;
        int day;
        double paid;
    } cases[] = {
        {"first sign-in", -1, 0, 100, 0, 0, 1, 1000},
        {"again the same day", 100, 1, 100, 0, 0, 0, 0},
        {"the next day", 100, 1, 101, 0, 0, 2, 2000},
        {"the fifth day", 103, 4, 104, 0, 0, 5, 5000},
        {"past the fifth, paid as the fifth", 104, 5, 105, 0, 0, 6, 5000},
        {"a missed day starts over", 100, 3, 102, 0, 0, 1, 1000},
        {"with three friends", -1, 0, 100, 0, 3, 1, 1000 + 3 * 25},
        {"a day offered, even paid today", 100, 1, 100, 4, 0, 4, 4000},
        {"no bonus", -1, 0, 100, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Account a;
        a.lastDaily = c.lastDaily;
        a.dailyDay = c.lastDay;
        // Only the difference is checked, so the cases don't depend on the chips a new Account
        // starts with.
        const double before = a.chips;
        const Json daily = DailyBonus::signIn(a, c.today, c.offered, c.friends);
        EXPECT_EQ(daily["day"], c.day) << c.what;
        EXPECT_EQ(a.chips - before, c.paid) << c.what;
        EXPECT_EQ(daily["friendCount"], c.friends) << c.what;
        EXPECT_EQ(daily["costs"].size(), 5u) << c.what;
    }
}

TEST(DailyBonusTest, AFirstSignInIsPaidAndASecondTheSameDayIsNot) {
    Config cfg = noBots();
    // quickConfig() turns the bonus off with -1; 0 lets it follow the calendar, as in the table of
    // cases above.
    cfg.dailyDay = 0;
    ServerThread server(cfg);
    Client first(server.port());
    first.send(first.authorizeMessage("1001", "Ayla"));
    const auto one = first.waitFor("aaa");
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)["daily"]["day"], 1);
    EXPECT_EQ((*one)["status"]["chips"], 10000 + DailyBonus::COSTS[0]) << "the reply carries the paid chips";
    first.close();
    Client second(server.port());
    second.send(second.authorizeMessage("1001", "Ayla"));
    const auto two = second.waitFor("aaa");
    ASSERT_TRUE(two);
    EXPECT_EQ((*two)["daily"]["day"], 0) << "no popup";
    // The total is still 11,000: the account outlives its connection, and the second sign-in adds
    // nothing to it.
    EXPECT_EQ((*two)["status"]["chips"], 10000 + DailyBonus::COSTS[0]);
}

// Both the uid and the status must match, so pushes about other friends or an earlier status are
// passed over into skipped rather than failing the check.
bool statusIs(Client& c, const std::string& uid, int status) {
    return c.waitFor("cag", 3000ms, [&](const Json& m) { return m["uid"] == uid && m["status"] == status; })
        .has_value();
}

TEST(FriendTest, ARequestAcceptedStatusesAFeedAJoinAndARemoval) {
    ServerThread server(noBots());
    Client a(server.port()), b(server.port()), c(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla Kaya"));
    ASSERT_TRUE(b.signIn("2002", "Berk Tan"));
    ASSERT_TRUE(c.signIn("3003", "Cem Su"));

    a.send({{"k", "abk"}, {"uid", "2002"}});
    EXPECT_EQ(a.waitFor("abk")->value("result", -1), 0);
    const auto asked = b.waitFor("abk");
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, (Json{{"k", "abk"}, {"uid", "1001"}, {"name", "Ayla Kaya"}})) << "a push has no result";

    // Nobody is made a friend without having asked.
    b.send({{"k", "abl"}, {"uid", "3003"}});
    // Cem has sent Berk no request, so there is nothing to accept.
    EXPECT_EQ(b.waitFor("abl")->value("result", -1), 1001);
    b.send({{"k", "abl"}, {"uid", "2002"}});
    EXPECT_EQ(b.waitFor("abl")->value("result", -1), 1001) << "not oneself";

    // This works only because of Ayla's request at the start of the test; accepting it also uses
    // it up, which the last check relies on.
    b.send({{"k", "abl"}, {"uid", "1001"}});
    const auto accepted = b.waitFor("abl");
    ASSERT_TRUE(accepted);
    EXPECT_EQ((*accepted)["result"], 0);
    EXPECT_EQ((*accepted)["uid"], "1001");
    EXPECT_EQ((*accepted)["name"], "Ayla Kaya");
    EXPECT_EQ((*accepted)["chips"], 10000.0);
    const auto told = a.waitFor("abl");
    ASSERT_TRUE(told);
    // The reply and the push share the code "abl"; the result field is what tells them apart.
    EXPECT_FALSE(told->contains("result"));
    EXPECT_EQ((*told)["uid"], "2002");
    EXPECT_TRUE(statusIs(a, "2002", 1)) << "each sees the other online, in the lobby";
    EXPECT_TRUE(statusIs(b, "1001", 1));

    // A opens a table: B hears of it, sees A at a table it may join, and joins by "Katıl".
    const int table = openTable(a);
    ASSERT_GT(table, 0);
    // The status is awaited before the feed item because waitFor() drops what it passes over: in
    // the other order, the status push would already be in skipped.
    EXPECT_TRUE(statusIs(b, "1001", 2));
    const auto feed = b.waitFor("aat");
    ASSERT_TRUE(feed);
    EXPECT_EQ(*feed, (Json{{"k", "aat"}, {"type", 2}, {"uid", "1001"}, {"name", "Ayla Kaya"}}));
    EXPECT_FALSE(c.waitFor("aat", 200ms)) << "only friends hear of it";
    b.send({{"k", "aad"}, {"friendUid", "1001"}});
    // A join through a friend that succeeds is answered as an ordinary seating, with "aac"; a
    // refusal comes back under "aad", as Cem's attempt below shows.
    const auto joined = b.waitFor("aac");
    ASSERT_TRUE(joined);
    EXPECT_EQ((*joined)["result"], 0);
    EXPECT_EQ((*joined)["gameId"], table);
    c.send({{"k", "aad"}, {"friendUid", "1001"}});
    EXPECT_EQ(c.waitFor("aad")->value("result", -1), 1001) << "not a friend's table to join";

    a.send({{"k", "aas"}, {"uid", "2002"}});
    const auto card = a.waitFor("aas");
    ASSERT_TRUE(card);
    EXPECT_EQ((*card)["user"]["friendCount"], 1);
    EXPECT_TRUE((*card)["user"]["stats"].contains("overallRank"));

    // B goes and comes back: A is told, and B's roster lists A online.
    b.close();
    // Berk was sitting at the table when he left, yet his friend sees him go straight to status 0.
    EXPECT_TRUE(statusIs(a, "2002", 0));
    Client b2(server.port());
    // His account already exists, so the authorise message alone signs him in, and its reply
    // carries the roster to check. Ayla is listed with status 2 because she is still at her table.
    b2.send(b2.authorizeMessage("2002", "Berk Tan"));
    const auto again = b2.waitFor("aaa");
    ASSERT_TRUE(again);
    ASSERT_EQ((*again)["roster"]["online"].size(), 1u);
    EXPECT_EQ((*again)["roster"]["online"][0]["uid"], "1001");
    EXPECT_EQ((*again)["roster"]["online"][0]["fType"], 1);
    EXPECT_EQ((*again)["roster"]["online"][0]["status"], 2);
    EXPECT_TRUE(statusIs(a, "2002", 1)) << "a friend came online";

    a.send({{"k", "abm"}, {"uid", "2002"}});
    const auto removed = a.waitFor("abm");
    ASSERT_TRUE(removed);
    EXPECT_EQ((*removed)["result"], 0);
    EXPECT_EQ((*removed)["uid"], "2002");
    // The other side of the friendship is told too, again by a push without a result.
    const auto gone = b2.waitFor("abm");
    ASSERT_TRUE(gone);
    EXPECT_EQ(*gone, (Json{{"k", "abm"}, {"uid", "1001"}}));
    a.send({{"k", "abm"}, {"uid", "2002"}});
    EXPECT_EQ(a.waitFor("abm")->value("result", -1), 1001) << "no longer a friend";
    // Ending the friendship doesn't bring the old request back: Berk can't accept it a second
    // time, and a new one would be needed.
    b2.send({{"k", "abl"}, {"uid", "1001"}});
    EXPECT_EQ(b2.waitFor("abl")->value("result", -1), 1001) << "the request was used up";
}

TEST(FriendTest, RequestsToNobodyAreRefused) {
    ServerThread server(noBots());
    Client a(server.port()), b(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla"));
    ASSERT_TRUE(b.signIn("2002", "Berk"));
    b.close();
    // In order: oneself, an unknown uid, a player who has an account but has left, a uid that is a
    // number instead of a string, and no uid at all. The malformed ones get the same 1001 as the
    // rest, and the connection goes on serving.
    for (const Json& m : {Json{{"k", "abk"}, {"uid", "1001"}}, Json{{"k", "abk"}, {"uid", "9999"}},
                          Json{{"k", "abk"}, {"uid", "2002"}}, Json{{"k", "abk"}, {"uid", 5}}, Json{{"k", "abk"}}}) {
        a.send(m);
        EXPECT_EQ(a.waitFor("abk")->value("result", -1), 1001) << m.dump();
    }
}

TEST(RankingTest, KeepsThePlayersInOrderAsTheirChipsChange) {
    // The vector gets its full size at once, so the accounts keep their addresses while the
    // ranking works with them.
    std::vector<Account> accounts(5);
    Ranking r;
    const double chips[] = {500, 9000, 500, 12000, 3000};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        accounts[i].uid = "u" + std::to_string(i);
        accounts[i].chips = chips[i];
        r.update(accounts[i]);
    }
    Account bot;
    bot.uid = "bot-1";
    bot.bot = true;
    // Far more chips than anyone else, so a bot that slipped into the ranking would show up in
    // first place.
    bot.chips = 1e9;
    r.update(bot);
    auto uids = [&](std::size_t n) {
        std::vector<std::string> out;
        for (const Account* a : r.top(n)) out.push_back(a->uid);
        return out;
    };
    EXPECT_EQ(uids(10), (std::vector<std::string>{"u3", "u1", "u4", "u0", "u2"})) << "no bot; equal chips by uid";
    EXPECT_EQ(uids(2), (std::vector<std::string>{"u3", "u1"}));
    // The chips change before update() is called, so the ranking has to find the old entry
    // although the account no longer holds the value it was placed by. The new order is 20000,
    // 9000, 3000, 500, 100.
    accounts[0].chips = 20000;
    r.update(accounts[0]);
    accounts[3].chips = 100;
    r.update(accounts[3]);
    EXPECT_EQ(uids(10), (std::vector<std::string>{"u0", "u1", "u4", "u2", "u3"}));
    EXPECT_EQ(r.size(), 5u) << "moved, not added again";
    // Places count from 0, and -1 means not ranked.
    EXPECT_EQ(r.placeOf(accounts[0]), 0);
    EXPECT_EQ(r.placeOf(accounts[3]), 4);
    EXPECT_EQ(r.placeOf(bot), -1);
}

TEST(LeaderboardTest, TheChipLeadersAreThePlayersByTheirChipsNow) {
    ServerThread server(noBots());
    Client a(server.port()), b(server.port()), c(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla"));
    ASSERT_TRUE(b.signIn("2002", "Berk"));
    ASSERT_TRUE(c.signIn("3003", "Cem"));
    const int table = openTable(a);
    ASSERT_TRUE(sitAt(b, table));
    a.send({{"k", "aar"}, {"giftId", 6}, {"uid", "2002"}});  // Ayla pays 5,000
    ASSERT_EQ(a.waitFor("aar")->value("result", -1), 0);
    c.send({{"k", "aap"}});
    const auto board = c.waitFor("aap");
    ASSERT_TRUE(board);
    const Json& players = (*board)["players"];
    ASSERT_EQ(players.size(), 3u) << "no bots";
    // Berk and Cem both still have 10,000, since the receiver of a gift gains no chips, so the uid
    // decides between them. Ayla comes last with 10,000 - 5,000.
    EXPECT_EQ(players[0]["uid"], "2002");
    EXPECT_EQ(players[1]["uid"], "3003");
    EXPECT_EQ(players[2]["uid"], "1001");
    EXPECT_EQ(players[2]["chips"], 5000.0);
    EXPECT_EQ(players[2]["name"], "Ayla");
}

TEST(ReportTest, ComplaintsErrorReportsFeedbackAndMutesAreTakenWhateverTheirFields) {
    ServerThread server(noBots());
    Client a(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla"));
    const std::string longText(100000, 'x');
    // None of these is waited for. They mix well-formed reports with fields of the wrong type, a
    // very long log, an extreme number and an unknown code sent twice, and none of them may cost
    // the player the connection.
    for (const Json& m : {
             Json{{"k", "aaz"},
                  {"type", "Uygunsuz Mesaj"},
                  {"gameId", 5001.0},
                  {"reported0", "2002"},
                  {"chatLog", "Berk: \n\x1b[31m"}},
             Json{{"k", "aaz"}, {"type", 3}, {"gameId", "x"}, {"reported0", Json::array()}},
             Json{{"k", "aec"}, {"log", longText}},
             Json{{"k", "xaa"}, {"h", 24}},
             Json{{"k", "xaa"}, {"h", -1e300}},
             Json{{"k", "zzz"}},
             Json{{"k", "zzz"}},
         })
        a.send(m);
    // Sent last on the same connection, so its reply shows that the server got past all the
    // messages before it.
    a.send({{"k", "aeb"}, {"message", "Güzel oyun"}, {"email", "ayla@example.com"}});
    EXPECT_EQ(a.waitFor("aeb")->value("result", -1), 0);
    EXPECT_EQ(chipsOf(a), 10000) << "still served";
    // The flag is read on the server's own thread through call(), so the test doesn't race with
    // the handlers. It is still set although the second "xaa" carried a huge negative value.
    EXPECT_TRUE(server.call([](World& w) { return w.account("1001")->muted; }));
}

}  // namespace
}  // namespace okey::devserver::testing
