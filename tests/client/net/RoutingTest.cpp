// Every code of the protocol against what the router makes of it. The table is written out here
// on its own, not taken from the client's constants, so a slip in either shows.
#include <gtest/gtest.h>

#include <variant>
#include <set>
#include <string>
#include <vector>

#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "models/MessageController.h"
#include "support/NetFixture.h"

using okey::MessageController;
using okey::testsupport::NetFixture;

namespace {

// A type name, or: "=leftRoom" / "=feedbackSent" post events, "=profile" the profile card,
// "-" nothing and no trace, "!" traced and dropped.
struct Row {
    // Sent as the "k" of the test message. Matching is exact: "AAA", "aa" and "aaaa" at the end of
    // the table must not reach the route of "aaa".
    const char* code;
    // The first character decides how the row is read, so a plain type name must not begin with
    // "=", "-" or "!".
    const char* outcome;
};

// Two codes may share a type, as "aaa" and "aai" share "authorization". A new code needs a row
// here and a higher count in the first test below.
const std::vector<Row> kCodes = {
    {"aaa", "authorization"},
    {"aab", "joinRoom"},
    {"aac", "joinGame"},
    {"aad", "joinFriendGame"},
    {"aae", "createGame"},
    {"aaf", "getGames"},
    {"aag", "leaveGame"},
    {"aah", "playerStartGame"},
    {"aai", "authorization"},
    {"aak", "getChips"},
    {"aal", "=leftRoom"},
    {"aam", "iSit"},
    {"aan", "-"},
    {"aap", "leaderBoard"},
    {"aar", "sendGift"},
    {"aas", "=profile"},
    {"aat", "friendFeed"},
    {"aaz", "complain"},
    {"abk", "friendRequest"},
    {"abl", "addFriend"},
    {"abm", "deleteFriend"},
    {"aea", "updateSettings"},
    {"aeb", "=feedbackSent"},
    {"aec", "!"},
    {"baa", "takeTile"},
    {"bab", "throwTile"},
    {"bac", "gameChat"},
    {"bad", "double"},
    {"bae", "gameComplete"},
    {"baf", "!"},
    {"bag", "gosterge"},
    {"caa", "playerCame"},
    {"cab", "playerLeave"},
    {"cac", "playerGameStarted"},
    {"cad", "playerSit"},
    {"cae", "playerStand"},
    {"caf", "recvGift"},
    {"cag", "playerStatusChanged"},
    {"cah", "-"},
    {"xxx", "!"},
    {"xaa", "autoMuteUser"},
    {"raa", "reconnect"},
    {"oaa", "checkUser"},
    {"oab", "registerUser"},
    {"oac", "rateApp"},
    {"oad", "!"},
    {"pua", "createMobileOrder"},
    {"pub", "!"},
    {"pud", "verifyAndroidPurchase"},
    {"pue", "verifyIOSPurchase"},
    {"pux", "!"},
    // Routed to types without a command.
    {"abb", "joinContest"},
    {"abe", "nowPlaying"},
    {"abi", "happyHour"},
    {"abj", "updateCity"},
    {"abr", "weeklyList"},
    {"abv", "cityTopLeaderboard"},
    {"abz", "getCityLeaders"},
    {"acd", "friendFeedAction"},
    {"ace", "bannedForMultipleRounds"},
    {"ada", "addToBlacklist"},
    {"adb", "removeFromBlacklist"},
    {"", "ratePlayer"},
    {"bah", "streak"},
    {"cak", "getRoomPlayers"},
    {"cai", "invitePlayerToGame"},
    {"caj", "gameRequest"},
    {"daa", "privateChatAction"},
    {"dab", "privateChatMessage"},
    {"eae", "buyItemWithFriends"},
    {"faa", "claimReward"},
    {"haa", "buyGiftChips"},
    {"hab", "recieveGiftProduct"},
    {"iaa", "getScratcher"},
    {"iab", "claimScratcher"},
    {"jaa", "claimMysteryChips"},
    {"jac", "claimPlayerInviteReward"},
    {"jaf", "claimShareReward"},
    {"kaa", "luckyBonus"},
    {"qqq", "forceClose"},
    // No route.
    {"aao", "!"},
    {"aau", "!"},
    {"aav", "!"},
    {"aay", "!"},
    {"abc", "!"},
    {"abd", "!"},
    {"abf", "!"},
    {"abg", "!"},
    {"abh", "!"},
    {"abp", "!"},
    {"aby", "!"},
    {"dad", "!"},
    {"dae", "!"},
    {"daf", "!"},
    {"eaa", "!"},
    {"eab", "!"},
    {"ead", "!"},
    {"gaa", "!"},
    {"jab", "!"},
    {"jad", "!"},
    {"jae", "!"},
    {"kba", "!"},
    {"kbb", "!"},
    {"abo", "!"},
    {"abs", "!"},
    {"abt", "!"},
    {"abu", "!"},
    {"dac", "!"},
    {"dag", "!"},
    {"dah", "!"},
    {"dai", "!"},
    {"daj", "!"},
    {"eac", "!"},
    {"fab", "!"},
    {"ttt", "!"},
    {"puc", "!"},
    // Not codes at all.
    {"AAA", "!"},
    {"aa", "!"},
    {"aaaa", "!"},
};

// Gathers the plain type names by leaving out the rows that start with a marker. The set folds
// shared names together, so "authorization" is handed to recordResponses() once although two rows
// name it.
std::vector<std::string> allTypes() {
    std::set<std::string> s;
    for (const Row& r : kCodes)
        if (r.outcome[0] != '=' && r.outcome[0] != '-' && r.outcome[0] != '!') s.insert(r.outcome);
    return {s.begin(), s.end()};
}

}  // namespace

TEST(Routing, EveryCodeReachesItsTypeOrItsSpecialCase) {
    // 116 codes and 3 strings that are no codes. The fixed number makes a lost or extra row fail
    // at once, where the loop below would simply run over a shorter or longer table.
    ASSERT_EQ(kCodes.size(), 116u + 3u);
    NetFixture net;
    net.recordResponses(allTypes());
    std::vector<std::string> posts;
    // Index 0 of the variant stands for no payload. Anything else adds a suffix, so the comparison
    // with plain "leftRoom" also proves that the event came empty.
    auto left = net.bus.listenAs<okey::PostEvent>("leftRoom", [&](okey::PostEvent& e) {
        posts.push_back(std::string("leftRoom") + (e.args.index() != 0 ? " with payload" : ""));
    });
    auto fb = net.bus.listenAs<okey::PostEvent>("feedbackSent", [&](okey::PostEvent& e) {
        // std::get throws if the payload is not JSON, which fails the test. The dump of the number
        // 7 gives "feedbackSent 7".
        posts.push_back("feedbackSent " + std::get<nlohmann::ordered_json>(e.args).dump());
    });

    for (const Row& row : kCodes) {
        const std::string code = row.code;
        const std::string outcome = row.outcome;
        // All four records are emptied for each row, so what is found after redirect() belongs to
        // this code alone.
        net.responses.clear();
        net.responseMessages.clear();
        posts.clear();
        net.log.lines.clear();
        // Each code gets the same small message. The 7 lets the feedback row check that the result
        // is passed on, and no row depends on a full, well-formed reply.
        const nlohmann::ordered_json msg = {{"k", code}, {"result", 7}};
        net.router().redirect(msg);

        const bool traced = net.log.contains("Couldn't handle message. Key: " + code);
        // An unrouted code must do three things at once: raise no response, post no event and
        // leave the trace that names it.
        if (outcome == "!") {
            EXPECT_TRUE(net.responses.empty() && posts.empty() && traced) << "\"" << code << "\"";
        } else if (outcome == "-" || outcome == "=profile") {
            // Silence is the whole outcome here, so an entry in the log fails the row too. A
            // profile card and an ignored code look the same at this point; the check after the
            // loop tells them apart.
            EXPECT_TRUE(net.responses.empty() && posts.empty() && net.log.lines.empty()) << "\"" << code << "\"";
        } else if (outcome == "=leftRoom") {
            EXPECT_EQ(posts, (std::vector<std::string>{"leftRoom"}));
        } else if (outcome == "=feedbackSent") {
            EXPECT_EQ(posts, (std::vector<std::string>{"feedbackSent 7"}));
        } else {
            // Comparing the whole list catches a second response as well as a wrong one.
            EXPECT_EQ(net.responses, (std::vector<std::string>{outcome})) << "\"" << code << "\"";
            // Stops the test before the next line could index an empty list.
            ASSERT_EQ(net.responseMessages.size(), 1u);
            EXPECT_EQ(net.responseMessages[0], msg) << "the whole message rides along";
            EXPECT_TRUE(net.log.lines.empty()) << "\"" << code << "\"";
        }
    }
    // Asks the route table directly, because in the loop "aas" showed nothing that "aan" and "cah"
    // do not show.
    EXPECT_EQ(MessageController::routeOf("aas").kind, MessageController::Kind::Profile);
}

TEST(Routing, OddMessagesAreTracedOrIgnoredWithoutHarm) {
    NetFixture net;
    net.recordResponses(allTypes());
    // In order: JSON null, an array, a number, then objects whose "k" is null, a number and an
    // object. An exception from redirect() would fail the test, so each shape has to be checked
    // before "k" is read as text.
    for (const auto& m : {nlohmann::ordered_json(), nlohmann::ordered_json::array({1, 2}), nlohmann::ordered_json(3),
                          nlohmann::ordered_json{{"k", nullptr}}, nlohmann::ordered_json{{"k", 1}},
                          nlohmann::ordered_json{{"k", {{"x", 1}}}}})
        net.router().redirect(m);
    EXPECT_TRUE(net.responses.empty());
    // JSON null is silent; the other five are traced.
    EXPECT_EQ(net.log.lines.size(), 5u);
}

TEST(Routing, FeedbackCarriesTheResultUnreadAndAProfileNeedsResultZero) {
    NetFixture net;
    // Payloads are copied out because the event is only lent to the listener for the length of the
    // call.
    std::vector<okey::PostEvent::Payload> payloads;
    auto fb =
        net.bus.listenAs<okey::PostEvent>("feedbackSent", [&](okey::PostEvent& e) { payloads.push_back(e.args); });
    // The result is text where the table test sent a number. It arrives as the same JSON string,
    // with no conversion on the way.
    net.router().redirect({{"k", "aeb"}, {"result", "odd"}});
    // Without a "result" the event is still posted, but with an empty payload and not with JSON
    // null. A listener has to allow for both alternatives of the variant.
    net.router().redirect({{"k", "aeb"}});
    ASSERT_EQ(payloads.size(), 2u);
    EXPECT_EQ(std::get<nlohmann::ordered_json>(payloads[0]), "odd");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(payloads[1]));
    // The profile card is not mapped in this fixture: opening it must do nothing, whatever comes.
    net.router().redirect({{"k", "aas"}, {"result", 0}, {"user", {{"uid", "9"}}}});
    // Result 0 but no "user", and on the next line no result either. Neither may throw.
    net.router().redirect({{"k", "aas"}, {"result", 0}});
    net.router().redirect({{"k", "aas"}});
    // "aas" counts as handled even when no card opens, so it leaves no trace either.
    EXPECT_TRUE(net.log.lines.empty());
}
