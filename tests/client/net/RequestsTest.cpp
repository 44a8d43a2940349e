// What the client writes for each request: the message as it leaves the socket, "ts" included.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "constants/AppConstants.h"
#include "constants/PlayerState.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "support/NetFixture.h"
#include "utils/GenelUtils.h"

using okey::GameVars;
using okey::PlayerState;
using okey::ServiceManager;
using okey::UserInfo;
using okey::testsupport::NetFixture;
using Json = nlohmann::ordered_json;

namespace {

// Wall-clock milliseconds since the epoch, the unit and clock that "ts" is compared with.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Key order is not part of the protocol: compare unordered.
nlohmann::json unordered(const Json& j) { return nlohmann::json::parse(j.dump()); }

// One request and the message it must produce. The call receives the connected fixture and may
// first set the game state the request depends on.
struct Case {
    const char* name;
    std::function<void(NetFixture&)> call;
    Json expected;  // without "ts"; null: nothing is sent
};

// Fills in the static user data that many of the expected messages repeat. The short and the full
// name differ on purpose, so a row shows which one a message carries: registration sends the full
// name, authorisation and createGame the short one.
void signedIn() {
    UserInfo::fbId = "1001";
    UserInfo::userName = "Ayşe K.";
    UserInfo::fullName = "Ayşe Kaya";
    UserInfo::email = "ayse@example.com";
    UserInfo::gender = "female";
    UserInfo::platform = 2;
    UserInfo::secret = "s3cr3t";
    // cancelMobileOrder() takes no argument; it sends this stored id as "oId".
    UserInfo::latestOrderId = "ord-7";
    // The keys come back as "roster" in the authorisation. That list is compared in order, since
    // ignoring key order applies to objects and not to arrays.
    UserInfo::friendMap = {{"2002", "Ali"}, {"3003", "Can"}};
    okey::AppConstants::APP_VERSION = "1.4.0";
}

}  // namespace

// Runs each request on a new connected fixture and compares the single frame it writes with the
// table. The comparison is exact, so a field that is added, missing or renamed fails the row, and
// a new field in a request has to be added here as well.
TEST(Requests, EveryOperationWritesItsFields) {
    // Captured by reference in the completeCheck row, so it has to be declared before the table
    // and outlive it.
    const Json hand = Json::array({Json::array({1, 2, 3}), Json::array({40, 41, 42, 43})});
    // The joinGame rows mark the limits of the seat: 0 and 3 are written as "pos", while -1 and 4
    // leave the field out and the request still goes. "autoJoin" is written only when true, unlike
    // "isVelmor", which goes out as false. An empty friend id stops joinFriendsGame altogether.
    const std::vector<Case> cases = {
        {"getRooms", [](NetFixture& n) { n.service().getRooms(); }, {{"k", "aai"}}},
        {"joinRoom", [](NetFixture& n) { n.service().joinRoom(4); }, {{"k", "aab"}, {"room", 4}}},
        {"leaveRoom", [](NetFixture& n) { n.service().leaveRoom(); }, {{"k", "aal"}}},
        {"getGames", [](NetFixture& n) { n.service().getGames(3); }, {{"k", "aaf"}, {"room", 3}}},
        {"createGame",
         [](NetFixture& n) { n.service().createGame(500, 250.5, true, false, 11, true); },
         {{"k", "aae"},
          {"name", "Ayşe K."},
          {"isPeered", false},
          {"isSecure", false},
          {"gos", true},
          {"tc", 11},
          {"riskAmount", 250.5},
          {"isRisky", true},
          {"isVelmor", false},
          {"gameCost", 500},
          {"isQuick", true}}},
        {"joinGame defaults",
         [](NetFixture& n) { n.service().joinGame(987654321); },
         {{"k", "aac"}, {"game", 987654321}, {"isVelmor", false}, {"autoJoin", true}}},
        {"joinGame seat 0",
         [](NetFixture& n) { n.service().joinGame(5, true, 0); },
         {{"k", "aac"}, {"game", 5}, {"isVelmor", false}, {"pos", 0}, {"autoJoin", true}}},
        {"joinGame seat 3, no sit",
         [](NetFixture& n) { n.service().joinGame(5, false, 3); },
         {{"k", "aac"}, {"game", 5}, {"isVelmor", false}, {"pos", 3}}},
        {"joinGame seat 4",
         [](NetFixture& n) { n.service().joinGame(5, false, 4); },
         {{"k", "aac"}, {"game", 5}, {"isVelmor", false}}},
        {"joinGame seat -1",
         [](NetFixture& n) { n.service().joinGame(5, false, -1); },
         {{"k", "aac"}, {"game", 5}, {"isVelmor", false}}},
        {"joinFriendsGame",
         [](NetFixture& n) { n.service().joinFriendsGame("2002"); },
         {{"k", "aad"}, {"friendUid", "2002"}}},
        {"joinFriendsGame sit",
         [](NetFixture& n) { n.service().joinFriendsGame("2002", true); },
         {{"k", "aad"}, {"friendUid", "2002"}, {"autoJoin", true}}},
        {"joinFriendsGame empty id", [](NetFixture& n) { n.service().joinFriendsGame(""); }, nullptr},
        {"playNow", [](NetFixture& n) { n.service().playNow(); }, {{"k", "aan"}}},
        {"playNow sit", [](NetFixture& n) { n.service().playNow(true); }, {{"k", "aan"}, {"autoJoin", true}}},
        {"sit", [](NetFixture& n) { n.service().sit(2); }, {{"k", "aam"}, {"pos", 2}}},
        {"startGame", [](NetFixture& n) { n.service().startGame(); }, {{"k", "aah"}}},
        {"leaveGame", [](NetFixture& n) { n.service().leaveGame(); }, {{"k", "aag"}}},
        {"getLeaderboard", [](NetFixture& n) { n.service().getLeaderboard(); }, {{"k", "aap"}}},
        {"takeTile",
         [](NetFixture& n) {
             // takeTile() writes nothing in any other state, so the row has to set this one first.
             GameVars::playerState = PlayerState::CAN_TAKE;
             n.service().takeTile(1);
         },
         {{"k", "baa"}, {"from", 1}}},
        {"throwTile",
         [](NetFixture& n) {
             // throwTile() has its own required state; with CAN_TAKE left in place this row would
             // find no frame.
             GameVars::playerState = PlayerState::CAN_THROW;
             n.service().throwTile(77);
         },
         {{"k", "bab"}, {"token", 77}}},
        {"completeCheck",
         [&](NetFixture& n) { n.service().completeCheck(12, hand); },
         {{"k", "bae"}, {"thrownTile", 12}, {"hand", hand}}},
        {"goForDouble", [](NetFixture& n) { n.service().goForDouble(); }, {{"k", "bad"}}},
        {"goForGosterge", [](NetFixture& n) { n.service().goForGosterge(33); }, {{"k", "bag"}, {"gostergeId", 33}}},
        {"idleCheck", [](NetFixture& n) { n.service().idleCheck(); }, {{"k", "baf"}}},
        {"chat",
         [](NetFixture& n) { n.service().chat("Merhaba, nasılsın?"); },
         {{"k", "bac"}, {"text", "Merhaba, nasılsın?"}}},
        {"sendGift",
         [](NetFixture& n) { n.service().sendGift(6, "3003"); },
         {{"k", "aar"}, {"giftId", 6}, {"uid", "3003"}}},
        {"autoBanArgo", [](NetFixture& n) { n.service().autoBanArgo(); }, {{"k", "xaa"}, {"h", 12}}},
        {"autoBanArgo hours", [](NetFixture& n) { n.service().autoBanArgo(3); }, {{"k", "xaa"}, {"h", 3}}},
        {"getChips", [](NetFixture& n) { n.service().getChips(); }, {{"k", "aak"}}},
        {"getProfile", [](NetFixture& n) { n.service().getProfile("2002"); }, {{"k", "aas"}, {"uid", "2002"}}},
        {"sendFriendRequest", [](NetFixture& n) { n.service().sendFriendRequest("4"); }, {{"k", "abk"}, {"uid", "4"}}},
        {"acceptFriendRequest",
         [](NetFixture& n) { n.service().acceptFriendRequest("5"); },
         {{"k", "abl"}, {"uid", "5"}}},
        {"deleteFriend", [](NetFixture& n) { n.service().deleteFriend("6"); }, {{"k", "abm"}, {"uid", "6"}}},
        {"reportUser at a table",
         [](NetFixture& n) {
             // reportUser() reads the table from here instead of taking it as an argument. The
             // following row expects -1, which holds only if this value does not carry over into
             // the next NetFixture.
             GameVars::currentGameId = 4242;
             n.service().reportUser("a", "b", "c", "d", "2", "chat", "game", "a,b", 0.5, "kötü");
         },
         {{"k", "aaz"},
          {"type", "2"},
          {"gameId", 4242},
          {"reported0", "a"},
          {"reported1", "b"},
          {"reported2", "c"},
          {"reported3", "d"},
          {"comment", "kötü"},
          {"okeyThrowers", "a,b"},
          {"leftToRighters", ""},
          {"chatLog", "chat"},
          {"gameLog", "game"}}},
        {"reportUser at no table",
         [](NetFixture& n) { n.service().reportUser("a", "", "", "", "1", "", "", "", 1, ""); },
         {{"k", "aaz"},
          {"type", "1"},
          {"gameId", -1},
          {"reported0", "a"},
          {"reported1", ""},
          {"reported2", ""},
          {"reported3", ""},
          {"comment", ""},
          {"okeyThrowers", ""},
          {"leftToRighters", ""},
          {"chatLog", ""},
          {"gameLog", ""}}},
        {"updateSettings", [](NetFixture& n) { n.service().updateSettings(13); }, {{"k", "aea"}, {"s", 13}}},
        {"sendFeedback",
         [](NetFixture& n) { n.service().sendFeedback("a@b.c", "Oyun donuyor"); },
         {{"k", "aeb"}, {"message", "Oyun donuyor"}, {"email", "a@b.c"}}},
        {"sendErrorReport",
         [](NetFixture& n) { n.service().sendErrorReport("ERROR [X] y"); },
         {{"k", "aec"}, {"log", "ERROR [X] y"}}},
        {"ratedApp",
         [](NetFixture& n) { n.service().ratedApp(5, "Harika"); },
         {{"k", "oac"}, {"r", 5}, {"mes", "Harika"}}},
        {"updateToken",
         [](NetFixture& n) { n.service().updateToken("1001", "tok"); },
         {{"k", "oad"}, {"fbId", "1001"}, {"token", "tok"}}},
        {"createMobileOrder",
         [](NetFixture& n) { n.service().createMobileOrder("o1", "p1"); },
         {{"k", "pua"}, {"uid", "1001"}, {"oId", "o1"}, {"pId", "p1"}}},
        {"cancelMobileOrder", [](NetFixture& n) { n.service().cancelMobileOrder(); }, {{"k", "pub"}, {"oId", "ord-7"}}},
        {"verifyIOSPurchase",
         [](NetFixture& n) { n.service().verifyIOSPurchase("p2", "o2", "rcpt", "t2"); },
         {{"k", "pue"}, {"uid", "1001"}, {"oId", "o2"}, {"pId", "p2"}, {"rec", "rcpt"}, {"transId", "t2"}}},
        {"verifyAndroidPurchase",
         [](NetFixture& n) { n.service().verifyAndroidPurchase("p3", "o3", "data", "sig"); },
         {{"k", "pud"}, {"uid", "1001"}, {"oId", "o3"}, {"pId", "p3"}, {"sd", "data"}, {"sig", "sig"}}},
        {"logPurchaseEvent",
         [](NetFixture& n) { n.service().logPurchaseEvent("p4", "cancel"); },
         {{"k", "pux"}, {"ev", "cancel"}, {"pId", "p4"}, {"uid", "1001"}}},
        // Built by the connection manager itself.
        {"checkUser", [](NetFixture& n) { n.cm().checkUser(); }, {{"k", "oaa"}, {"uid", "1001"}}},
        {"registerWithFacebook",
         [](NetFixture& n) { n.cm().registerWithFacebook(); },
         {{"k", "oab"},
          {"uid", "1001"},
          {"name", "Ayşe Kaya"},
          {"email", "ayse@example.com"},
          {"gender", "female"},
          {"birthDate", ""},
          {"insPlat", 2},
          {"ref", ""}}},
        {"authWithFacebook",
         [](NetFixture& n) { n.cm().authWithFacebook(); },
         {{"k", "aaa"},
          {"uniqueId", "b8c37e33defde51cf91e1e03e51657da"},
          {"uid", "1001"},
          {"name", "Ayşe K."},
          {"secret", "s3cr3t"},
          {"plat", 2},
          {"avs", "1.4.0"},
          {"roster", {"2002", "3003"}}}},
        {"ping", [](NetFixture& n) { n.cm().pingTick(); }, {{"k", "xxx"}}},
    };
    for (const auto& c : cases) {
        NetFixture net;
        signedIn();
        net.connect();
        // Taken right before the call, so "ts" must lie between this and the time read after it.
        // Both ends are allowed, because the whole exchange can fit into one millisecond.
        const std::int64_t before = nowMs();
        c.call(net);
        const auto frames = net.socket->frames();
        // For a request that must be withheld, having no frame is the entire check; there is
        // nothing to parse.
        if (c.expected.is_null()) {
            EXPECT_TRUE(frames.empty()) << c.name;
            continue;
        }
        // Fatal, since frames[0] is read below. A failure here leaves the whole test, so the
        // remaining rows are not run.
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(net.socket->flushes, 1) << c.name;  // written and flushed in one call
        Json sent = Json::parse(frames[0]);
        ASSERT_TRUE(sent.contains("ts") && sent["ts"].is_number_integer()) << c.name << ": " << frames[0];
        const auto ts = sent["ts"].get<std::int64_t>();
        EXPECT_GE(ts, before) << c.name;
        EXPECT_LE(ts, nowMs()) << c.name;
        // The one extra field is "ts"; getRooms, for example, expects one field and must send two.
        EXPECT_EQ(sent.size(), c.expected.size() + 1) << c.name;
        sent.erase("ts");
        // The library treats 500 and 500.0 as equal, so this comparison cannot show how a number
        // was written. The text search after it covers that.
        EXPECT_EQ(unordered(sent), unordered(c.expected)) << c.name << ": " << frames[0];
        // Integral numbers go out as integers, never "500.0" or an exponent.
        EXPECT_EQ(frames[0].find(".0,"), std::string::npos) << c.name << ": " << frames[0];
    }
}

// Tries both moves in each of the four states. Only CAN_TAKE lets a take through and only
// CAN_THROW a throw; a refused throw leaves the state as it was and logs the state's number.
TEST(Requests, TakeAndThrowOnlyInTheirTurnState) {
    for (auto state :
         {PlayerState::NOT_MY_TURN, PlayerState::CAN_TAKE, PlayerState::CAN_THROW, PlayerState::WAITING_THROW}) {
        NetFixture net;
        net.connect();
        GameVars::playerState = state;
        net.service().takeTile(0);
        EXPECT_EQ(net.socket->frames().size(), state == PlayerState::CAN_TAKE ? 1u : 0u) << static_cast<int>(state);
        net.socket->clearWritten();
        net.log.lines.clear();

        // Set again so that the throw is judged from the intended state, whatever takeTile() did
        // to it.
        GameVars::playerState = state;
        net.service().throwTile(9);
        if (state == PlayerState::CAN_THROW) {
            EXPECT_EQ(net.socket->frames().size(), 1u);
            EXPECT_EQ(GameVars::lastThrown, 9u);
            // A successful throw moves the state on by itself, so a second throw before the reply
            // is refused, as the WAITING_THROW pass shows.
            EXPECT_EQ(GameVars::playerState, PlayerState::WAITING_THROW);
        } else {
            EXPECT_TRUE(net.socket->frames().empty());
            EXPECT_EQ(GameVars::playerState, state);
            EXPECT_TRUE(net.log.contains("ACTION ABORTED! Cannot throw tile! InGameState: " +
                                         std::to_string(static_cast<int>(state))));
        }
    }
}

// The game state changes before any reply and does not depend on the message leaving. Code that
// restores a table after a lost connection can therefore find WAITING_THROW for a throw that was
// never written.
TEST(Requests, AThrowWithoutAConnectionStillWaitsForItsReply) {
    NetFixture net;  // never connected
    GameVars::playerState = PlayerState::CAN_THROW;
    net.service().throwTile(50);
    EXPECT_EQ(GameVars::playerState, PlayerState::WAITING_THROW);
    EXPECT_EQ(GameVars::lastThrown, 50u);
    // The finishing tile is remembered in a variable separate from lastThrown, and this too
    // happens without a connection.
    net.service().completeCheck(51, Json::array());
    EXPECT_EQ(GameVars::completeLastThrown, 51u);
}

// The limit counts UTF-16 units, neither bytes nor characters: ğ takes two bytes but one unit, the
// emoji four bytes but two units. The cut is tried directly first, then through reportUser().
TEST(Requests, ReportLogsAreCutOnUtf16UnitsAndNeverInsideACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Cut {
        std::string in;
        std::string out;
    };
    // One unit below the limit, so whatever follows decides where the cut falls.
    const std::string a1023(1023, 'a');
    // With 1023 letters the emoji would end at unit 1025, so it is dropped and 1023 remain. With
    // 1022 it ends exactly at 1024 and stays, and the "b" after it is cut.
    const std::vector<Cut> cases = {
        {std::string(1025, 'a'), std::string(1024, 'a')},
        {a1023 + "ğü", a1023 + "ğ"},  // two-byte letters count one unit each
        {a1023 + emoji, a1023},       // the pair would straddle the cut: left out whole
        {std::string(1022, 'a') + emoji + "b", std::string(1022, 'a') + emoji},
        {"kısa", "kısa"},
    };
    for (const auto& c : cases) EXPECT_EQ(okey::GenelUtils::cutUtf16(c.in, 1024), c.out) << c.in.size();

    NetFixture net;
    net.connect();
    // Infinity cannot be written as JSON, and sendMessage() withholds a message that contains it.
    // The complaint goes out only because reportUser() replaces such an id with -1, the value it
    // also sends at no table.
    GameVars::currentGameId = std::numeric_limits<double>::infinity();
    // Both logs are over the limit: the chat by one unit, with a pair across the cut, and the game
    // log by 976 plain letters.
    net.service().reportUser("", "", "", "", "", a1023 + emoji, std::string(2000, 'g'), "", 0, "");
    ASSERT_EQ(net.socket->frames().size(), 1u) << "the complaint must still leave";
    const Json sent = Json::parse(net.socket->frames()[0]);
    EXPECT_EQ(sent["chatLog"], a1023);
    // Each letter here is one byte and one unit, so the byte length equals the limit of 1024.
    EXPECT_EQ(sent["gameLog"].get<std::string>().size(), 1024u);
    EXPECT_EQ(sent["gameId"], -1);
}
