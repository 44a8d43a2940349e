/*
 * Feeds server replies to the real command handlers and checks the models they fill, the events
 * they raise and the messages they send back. reply() puts a response on the bus, the command
 * mapped to its type handles it, and the result shows at once in the models, the counters and the
 * socket's message list. Nothing is reset between two replies of one test, so later ones build on
 * earlier ones, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include "SignInFixture.h"
#include "commands/response/AuthRespCmd.h"
#include "commands/response/CheckUserRespCmd.h"
#include "commands/response/GetChipsRespCmd.h"
#include "commands/response/RegisterUserRespCmd.h"
#include "events/ServerResponse.h"
#include "net/ConnectionManager.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeSound.h"
#include "utils/LuckyBonusUtils.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;
using testing::SignInFixture;

class SignInRepliesTest : public SignInFixture {
protected:
    SignInRepliesTest() {
        net.commands.map<AuthRespCmd>(std::string(ServerResponse::AUTHORIZATION));
        net.commands.map<CheckUserRespCmd>(std::string(ServerResponse::CHECK_USER));
        net.commands.map<RegisterUserRespCmd>(std::string(ServerResponse::REGISTER_USER));
        net.commands.map<GetChipsRespCmd>(std::string(ServerResponse::GET_CHIPS));
        record(PostEvent::USER_AUTHORIZED, [this] { ++authorized; });
        record(PostEvent::ROOMS_FETCHED, [this] { ++roomsFetched; });
        record(PostEvent::CHIPS_UPDATED, [this] { ++chipsUpdated; });
        // Outgoing messages and the player's own friend entry carry this id, so it is set before
        // the first reply.
        UserInfo::fbId = "1001";
        net.connect();
    }
    // The lucky bonus values are static and are cleared here, before the fixture's own reset.
    ~SignInRepliesTest() override { LuckyBonusUtils::reset(); }

    // The type picks the command; the "k" inside the message is separate data that a handler may
    // read for itself.
    void reply(std::string_view type, Json message) {
        ServerResponse r{std::string(type), std::move(message)};
        net.bus.dispatch(r);
    }
    // Lists the code of each message written since the last clearWritten(), oldest first, with an
    // empty string for a message that has none.
    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& m : net.socket->messages()) codes.push_back(m.value("k", ""));
        return codes;
    }

    int authorized = 0, roomsFetched = 0, chipsUpdated = 0;
};

TEST_F(SignInRepliesTest, CheckUserAndRegisterLeadToTheRightMessage) {
    struct Case {
        std::string_view type;
        Json result;
        std::vector<std::string> sent;
    };
    // A check answered with 0 goes on to the authorisation request "aaa"; 1 and 7 both lead to a
    // registration, "oab". A registration answered with 0 also goes on to "aaa", while a refusal
    // sends nothing. The text "0" is not taken for the number 0.
    const std::vector<Case> cases = {
        {ServerResponse::CHECK_USER, 0, {"aaa"}},  {ServerResponse::CHECK_USER, 1, {"oab"}},
        {ServerResponse::CHECK_USER, 7, {"oab"}},  {ServerResponse::REGISTER_USER, 0, {"aaa"}},
        {ServerResponse::REGISTER_USER, 1001, {}}, {ServerResponse::REGISTER_USER, 1005, {}},
        {ServerResponse::REGISTER_USER, "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.result.dump());
        // Written messages pile up on the socket, so each row starts from an empty list.
        net.socket->clearWritten();
        reply(c.type, {{"k", "x"}, {"result", c.result}});
        EXPECT_EQ(sentCodes(), c.sent);
    }
}

TEST_F(SignInRepliesTest, RegisterRefusalsAreReportedWithTheirCode) {
    for (int code : {1001, 1002, 1003, 1004}) {
        reply(ServerResponse::REGISTER_USER, {{"k", "oab"}, {"result", code}});
        EXPECT_TRUE(logged("ERROR [RegisterUserRespCmd] Registration error. Code: " + std::to_string(code)));
    }
    // 1005 is a refusal too, but it leaves no such line in the log. As logged() looks through the
    // whole test, this also shows that no earlier reply wrote it.
    reply(ServerResponse::REGISTER_USER, {{"k", "oab"}, {"result", 1005}});
    EXPECT_FALSE(logged("Code: 1005"));
}

// Builds a complete authorisation reply in which just the result code varies. Tests that need less
// or other data change the returned object. Its numbers belong together: 150 points lie between
// the thresholds 100 and 300, which gives level 1.
Json fullReply(int result) {
    return Json::parse(R"({"k": "aaa", "result": )" + std::to_string(result) + R"(,
        "rooms": [{"id": 1}, {"id": 2}], "userCount": 100,
        "status": {"chips": 12500, "status": 3},
        "roster": {"online": [{"name": "Ali", "uid": "2", "chips": 5, "fType": 0, "status": 1}], "offline": []},
        "settings": 5, "cityId": 34,
        "levels": [{"id": 1, "xpRequired": 0}, {"id": 2, "xpRequired": 100}, {"id": 3, "xpRequired": 300}],
        "xp": 150, "daily": {"costs": [100, 200], "perFriend": 10, "friendCount": 4, "day": 3},
        "lucky": 1700000000000, "luckyInt": 3600, "luckyRew": 500, "luckyFrRew": 50,
        "gifts": [{"id": 7, "price": 100}], "blacklist": [{"blacklistedUid": "66", "blacklistedName": "X", "id": 1}],
        "mpr": ["chips_a", "chips_b"],
        "lv": {"1": "1.2.0", "2": "1.3.0"}, "rating": 4, "plId": 99, "till": "2030-01-01 10:00"})");
}

TEST_F(SignInRepliesTest, AcceptedReplyFillsEveryModelThenAuthorizes) {
    // Both codes count as accepted. The second round meets models that are already filled, so the
    // sizes checked below also show that rooms, friends, gifts and products are replaced and do
    // not grow.
    for (int result : {0, 60}) {
        SCOPED_TRACE(result);
        authorized = roomsFetched = chipsUpdated = 0;
        // Withdrawn again so that the second reply has to grant it by itself.
        net.cm().setAuthorized(false);
        reply(ServerResponse::AUTHORIZATION, fullReply(result));
        EXPECT_TRUE(net.cm().authorized());
        EXPECT_EQ(user().chips(), 12500);
        // The chips are held twice, in the user model and in the static record, and both must
        // agree.
        EXPECT_EQ(UserInfo::myChips, 12500);
        EXPECT_EQ(user().status(), 3);
        EXPECT_TRUE(User::isAdmin);
        EXPECT_EQ(SettingUtils::instance().mySettings(), 5);
        EXPECT_EQ(user().cityId, 34);
        EXPECT_EQ(user().level(), 1);  // the level table arrives before the points
        EXPECT_EQ(user().friendCount, 4);
        EXPECT_EQ(user().dailyDay, 3);
        EXPECT_EQ(LuckyBonusUtils::reward, 500);
        EXPECT_EQ(VersionTracker::instance().versions()->at(2), "1.3.0");
        EXPECT_EQ(user().appRating, 4);
        EXPECT_EQ(roomsFetched, 1);
        EXPECT_EQ(chipsUpdated, 1);
        EXPECT_EQ(authorized, 1);
        // The neighbouring models.
        auto& lobby = net.injector.get<Lobby>();
        EXPECT_EQ(lobby.rooms().size(), 2u);
        EXPECT_EQ(lobby.numOnline(), 240);
        auto& friends = net.injector.get<UserFriends>();
        ASSERT_EQ(friends.onlines().size(), 1u);
        EXPECT_EQ(friends.onlines()[0]->uid, "2");
        // One friend from the roster plus the player's own entry, which is put last and carries
        // the chips of this reply. The online list above leaves the player out.
        ASSERT_EQ(friends.friends().size(), 2u);
        EXPECT_TRUE(friends.friends().back()->self);
        EXPECT_EQ(friends.friends().back()->chips, 12500);
        EXPECT_EQ(DailyBonusUtils::DAILY_BONUSES, (std::vector<double>{100, 200}));
        EXPECT_EQ(DailyBonusUtils::DAILY_FRIEND_BONUS, 10);
        EXPECT_EQ(GiftingUtils::instance().gifts().size(), 1u);
        EXPECT_EQ(net.injector.get<AppPurchases>().productIds()->size(), 2u);
    }
    EXPECT_EQ(BlacklistUtils::instance().items().size(), 2u) << "appended by each reply";
}

TEST_F(SignInRepliesTest, ChipsLaterReachTheOwnFriendEntry) {
    reply(ServerResponse::AUTHORIZATION, fullReply(0));
    // No reply is involved here: the change has to travel from the user model to the own entry in
    // the friend list.
    user().setChips(777);
    EXPECT_EQ(net.injector.get<UserFriends>().friends().back()->chips, 777);
}

TEST_F(SignInRepliesTest, EachSignInRanksItsOwnFriends) {
    reply(ServerResponse::AUTHORIZATION, fullReply(0));
    auto& friends = net.injector.get<UserFriends>();
    // Asking for the ranking now matters: a ranking kept from this call would still show the old
    // friends after the second reply.
    ASSERT_EQ(friends.getFriendLeaderboard().size(), 2u);
    auto again = fullReply(0);
    again["roster"] = Json::parse(R"({"online": [], "offline": [{"name": "Can", "uid": "8", "chips": 99999,
                                      "fType": 1, "lastSeen": "dün"}, {"name": "Efe", "uid": "9", "chips": 1, "fType": 1}]})");
    reply(ServerResponse::AUTHORIZATION, again);
    std::vector<std::string> uids;
    for (const auto& f : friends.getFriendLeaderboard()) uids.push_back(f->uid);
    // Sorted by chips, highest first: 99999 for "8", 12500 for the player "1001", 1 for "9".
    // Friend "2" of the first roster is gone.
    EXPECT_EQ(uids, (std::vector<std::string>{"8", "1001", "9"}));
}

TEST_F(SignInRepliesTest, WithoutStoreListTheBuiltInProductsAreSelected) {
    auto m = fullReply(0);
    // Without this block the product list still has to be set and not empty, and the store's
    // "chips_a" must not turn up in it.
    m.erase("mpr");
    reply(ServerResponse::AUTHORIZATION, m);
    const auto& ids = net.injector.get<AppPurchases>().productIds();
    ASSERT_TRUE(ids.has_value());
    EXPECT_FALSE(ids->empty());
    for (const auto& id : *ids) EXPECT_EQ(id.find("chips_a"), std::string::npos);
}

TEST_F(SignInRepliesTest, AbsentFieldsTakeTheirDefaults) {
    reply(ServerResponse::AUTHORIZATION, fullReply(0));
    // The second reply is sparse on purpose. Settings sent as null fall back to 15 like missing
    // ones, the rating goes to -1, and the city and the versions stay from the first reply. It
    // still authorises, because it has a status block.
    reply(ServerResponse::AUTHORIZATION,
          Json{{"k", "aaa"}, {"result", 0}, {"status", {{"chips", 1}}}, {"settings", nullptr}});
    EXPECT_EQ(SettingUtils::instance().mySettings(), 15);
    EXPECT_EQ(user().appRating, -1);
    EXPECT_EQ(user().cityId, 34);  // kept
    // A reply without versions checks against the earlier ones.
    EXPECT_EQ(VersionTracker::instance().versions()->at(1), "1.2.0");
    EXPECT_EQ(authorized, 2);
}

TEST_F(SignInRepliesTest, RoomListReplyOnlyRefreshesTheRooms) {
    // The type and the result are those of an accepted sign-in; the code "aai" in place of "aaa"
    // is what limits the reply to the rooms.
    reply(ServerResponse::AUTHORIZATION, Json{{"k", "aai"}, {"result", 0}, {"rooms", Json::array()}, {"userCount", 7}});
    EXPECT_EQ(roomsFetched, 1);
    EXPECT_EQ(authorized, 0);
    EXPECT_FALSE(user().chips().has_value());
}

TEST_F(SignInRepliesTest, BadRepliesChangeNothing) {
    // The rows are, in order, no result, a result sent as text, blocks of the wrong type, an
    // account block with unusable values inside, and an unknown result code. They run on the same
    // models, so a value let through by one of them would still be there in the checks after the
    // loop.
    for (const Json& m : {Json{{"k", "aaa"}}, Json{{"k", "aaa"}, {"result", "0"}},
                          Json{{"k", "aaa"}, {"result", 0}, {"status", "x"}, {"rooms", 5}},
                          Json{{"k", "aaa"},
                               {"result", 0},
                               {"status", {{"chips", "many"}, {"status", nullptr}}},
                               {"levels", {{"x", 1}}},
                               {"xp", 5},
                               {"daily", 3},
                               {"lv", {{"1", 2}, {"x", "1.0"}}}},
                          Json{{"k", "aaa"}, {"result", 1234}}}) {
        SCOPED_TRACE(m.dump());
        reply(ServerResponse::AUTHORIZATION, m);
    }
    EXPECT_FALSE(user().chips().has_value());
    // Neither the malformed level table nor the 5 points next to it may move the level.
    EXPECT_EQ(user().level(), 0);
    EXPECT_EQ(authorized, 1);  // only the one with an account block
}

TEST_F(SignInRepliesTest, PushTokenGoesOutAfterEveryAuthorisation) {
    // The token is known before the sign-in and has to wait, since the message goes out on an
    // authorisation.
    push.tokenAtStart = "tok-1";
    net.injector.get<PushNotifications>().init();
    pump();
    EXPECT_TRUE(sentCodes().empty()) << "not before the sign-in";
    for (int i = 1; i <= 2; ++i) {
        reply(ServerResponse::AUTHORIZATION, fullReply(0));
        const auto sent = net.socket->messages();
        // The list is not cleared between rounds, so one message per authorisation makes 1 and
        // then 2. It also shows that the reply triggers no other message.
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(i));
        EXPECT_EQ(sent.back()["k"], "oad");
        EXPECT_EQ(sent.back()["fbId"], "1001");
        EXPECT_EQ(sent.back()["token"], "tok-1");
    }
}

TEST_F(SignInRepliesTest, LateTokenGoesOutWhenReported) {
    net.injector.get<PushNotifications>().init();
    // The other order: the player is signed in while no token is known, so nothing can go out yet.
    reply(ServerResponse::AUTHORIZATION, fullReply(0));
    EXPECT_TRUE(sentCodes().empty());
    // Being authorised already, the client sends the token as soon as it is reported, without
    // waiting for another reply.
    push.reportToken("tok-2");
    pump();
    const auto sent = net.socket->messages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["k"], "oad");
    EXPECT_EQ(sent[0]["fbId"], "1001");
    EXPECT_EQ(sent[0]["token"], "tok-2");
}

TEST_F(SignInRepliesTest, BanSetsTheFlagAndPicksItsTexts) {
    struct Case {
        std::string till;
        std::string date;
    };
    // The date is cut from fixed positions: day, month and year are turned round, and the time
    // keeps hours and minutes but drops the seconds. Missing parts stay blank, so "2025-01" gives
    // "-01-2025 Saat " with no day. An empty input gives an empty text, without the word "Saat".
    for (const Case& c : std::vector<Case>{{"2025-01-31 23:59:10", "31-01-2025 Saat 23:59"},
                                           {"2025-01-31", "31-01-2025 Saat "},
                                           {"2025-01", "-01-2025 Saat "},
                                           {"", ""}})
        EXPECT_EQ(AuthRespCmd::banDate(c.till), c.date) << c.till;

    const std::string d = "31-01-2025 Saat 23:59";
    struct Text {
        int status;
        std::string title, message;
    };
    // The status picks the title and the text. 95 and 98 share the notice of an inquiry, which
    // names no date. 70, 80 and 85 name a reason and the end of the ban, and 85 adds that the
    // account is being looked into. Status 1 has no reason of its own and leaves just the date.
    for (const Text& t : std::vector<Text>{
             {95, "İnceleme",
              "Hesabınızda şüpheli hareket belirlenmiştir. Adminlerimiz incelemede bulunup sizlere en kısa sürede geri "
              "dönüş yapılacaktır."},
             {98, "İnceleme",
              "Hesabınızda şüpheli hareket belirlenmiştir. Adminlerimiz incelemede bulunup sizlere en kısa sürede geri "
              "dönüş yapılacaktır."},
             {70, "Yasaklı", "'Uygunsuz Resim' Nedeniyle \n" + d + " \nTarihine Kadar Yasaklandınız."},
             {80, "Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız."},
             {85, "Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız.\nHesabınız İncelenmektedir."},
             {1, "Yasaklı", d + " Tarihine Kadar Yasaklandınız."}}) {
        auto [title, message] = AuthRespCmd::banTexts(t.status, d);
        EXPECT_EQ(title, t.title) << t.status;
        EXPECT_EQ(message, t.message) << t.status;
    }

    // Result 99 marks the player as banned and stops there: USER_AUTHORIZED is not raised, so
    // nothing leads on to the lobby.
    reply(ServerResponse::AUTHORIZATION, Json{{"k", "aaa"}, {"result", 99}});
    EXPECT_TRUE(User::banned);
    EXPECT_EQ(authorized, 0);
}

TEST_F(SignInRepliesTest, ChipsReplyPlaysTheCoinOnlyForAGain) {
    platform::testing::FakeAppHost host;
    platform::testing::FakeSound sound;
    sound.known = {"add_chips"};
    // The sound manager is a singleton and gets pointers to these two locals. The settings and the
    // active flag are set next, so that the coin depends on the chips alone.
    SoundManager::instance().setServices(&sound, &host);
    SettingUtils::instance().update(15);
    UserInfo::appActive = true;
    struct Step {
        Json chips;
        bool skip;
        bool plays;
        double after;
    };
    // Each step is measured against the chips left by the one before. The first 100 has nothing to
    // compare with and stays silent, 150 is a gain and plays, another 150 and the drop to 90 do
    // not. 200 is a gain with the skip flag set, so it is silent. The text "lots" is no number and
    // leaves the 300 as it was.
    const std::vector<Step> steps = {{100, false, false, 100},   {150, false, true, 150}, {150, false, false, 150},
                                     {90, false, false, 90},     {200, true, false, 200}, {300, false, true, 300},
                                     {"lots", false, false, 300}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.chips.dump());
        // The flag covers one reply: it is down again after the step to 200, so the next gain, to
        // 300, is heard.
        SoundManager::skipGetChips = s.skip;
        sound.plays.clear();
        reply(ServerResponse::GET_CHIPS, {{"k", "aak"}, {"chips", s.chips}});
        EXPECT_EQ(sound.plays, s.plays ? std::vector<std::string>{"add_chips"} : std::vector<std::string>{});
        sound.finishAll();
        EXPECT_FALSE(SoundManager::skipGetChips);
        EXPECT_EQ(user().chips(), s.after);
    }
    // Both services are locals of this test, so the singleton has to let go of them before they
    // are destroyed.
    SoundManager::instance().setServices(nullptr, nullptr);
}

}  // namespace
}  // namespace okey
