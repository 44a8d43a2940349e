/*
 * Checks who a client is and ties its session to an account. Sign-in and reconnect both verify the
 * digest and then go through bind, which keeps the two pointers, Session::account and
 * Account::session, in agreement. A sign-in gives up a kept seat and answers with the full account
 * block, while a reconnect goes back to the seat and answers with the table's state. Registering
 * is optional, since a sign-in with a matching digest makes a missing account.
 */
#include "SignInService.h"

#include "DailyBonus.h"
#include "GiftService.h"
#include "Session.h"
#include "SocialService.h"
#include "Table.h"
#include "World.h"
#include "platform/services/Md5.h"

namespace okey::devserver {

using platform::services::md5Hex;

// Accepts 1 to 64 bytes that do not start with "bot-": "bot-7" is refused, "robot-7" passes.
// Callers test this before they dereference the uid.
bool SignInService::usableUid(const std::optional<std::string>& uid) {
    return uid && !uid->empty() && uid->size() <= MAX_UID && uid->rfind("bot-", 0) != 0;
}

void SignInService::checkUser(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    s.send(msg::reply("oaa", usableUid(uid) && world_.account(*uid) ? 0 : 1));
}

// Registering a known uid also answers 0, but leaves the account and its name as they are.
void SignInService::registerUser(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    if (!usableUid(uid)) {
        s.send(msg::reply("oab", 1002));
        return;
    }
    if (!world_.account(*uid)) {
        world_.newAccount(*uid).name = msg::cutUtf8(msg::text(m, "name").value_or("Oyuncu"), 64);
        world_.log("registered " + *uid);
    }
    s.send(msg::reply("oab", 0));
}

// Both fields must be present and match exactly: "secret" is the MD5 of the uid between two copies
// of the configured secret, "uniqueId" the MD5 of the uid alone.
bool SignInService::digestMatches(const Json& m, const std::string& uid) const {
    const auto secret = msg::text(m, "secret");
    const auto unique = msg::text(m, "uniqueId");
    const std::string& app = world_.config().secret;
    return secret && *secret == md5Hex(app + uid + app) && unique && *unique == md5Hex(uid);
}

void SignInService::bind(Session& s, Account& a) {
    if (a.session && a.session != &s) {
        Session* old = a.session;
        old->account = nullptr;  // its close must not touch the account
        a.session = nullptr;
        old->close("signed in again from another connection");
    }
    // This connection was signed in as someone else. That account loses its session before dropped
    // runs, because the keep timer started there gives up the seat only while the session is null.
    if (s.account && s.account != &a) {
        Account* other = s.account;
        other->session = nullptr;
        if (Table* t = world_.table(other->tableId)) t->dropped(*other);
    }
    s.account = &a;
    a.session = &s;
    // The player is back, so the wait that would give up its seat ends here.
    if (a.keepTimer) a.keepTimer->cancel();
}

void SignInService::authorize(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    // An over-long uid is refused as register refuses it, before any account is made for it.
    if (!usableUid(uid) || !digestMatches(m, *uid)) {
        world_.log("client " + std::to_string(s.id()) + ": sign-in refused for " +
                   Json(msg::cutUtf8(uid.value_or(""), MAX_UID)).dump() + ": " +
                   (usableUid(uid) ? "wrong digest" : "unusable uid"));
        s.send(msg::reply("aaa", 1));
        return;
    }
    Account* a = world_.account(*uid);
    if (!a) a = &world_.newAccount(*uid);
    if (auto name = msg::text(m, "name"); name && !name->empty()) a->name = msg::cutUtf8(*name, 64);
    a->version = msg::cutUtf8(msg::text(m, "avs").value_or("1.0.0"), 32);
    bind(s, *a);
    // Signing in anew (not reconnecting) starts in the lobby: a kept seat is given up.
    if (a->tableId) world_.leaveTable(*a);
    a->lostSeat = false;
    // Runs before authReply, so the chips in the reply are read after the bonus was dealt with.
    const Json daily =
        DailyBonus::signIn(*a, DailyBonus::today(), world_.config().dailyDay, static_cast<int>(a->friends.size()));
    if (daily["day"] != 0)
        world_.log(a->uid + " gets the daily bonus of day " + daily["day"].dump() + ", chips now " +
                   std::to_string(static_cast<long long>(a->chips)));
    world_.log(a->uid + " signed in on client " + std::to_string(s.id()));
    s.send(authReply(*a, "aaa", daily));
}

// Walks room ids up from 1 and stops at the first one without a room, so ids must have no gaps.
// Bots and accounts without a session are not counted as users.
Json SignInService::roomsJson() const {
    Json rooms = Json::array();
    for (int id = 1; const Room* r = World::room(id); ++id) {
        int users = 0;
        for (const auto& [uid, a] : world_.accounts())
            if (!a->bot && a->session && a->roomId == r->id) ++users;
        rooms.push_back({{"id", r->id},
                         {"name", r->name},
                         {"users", users},
                         {"minchips", r->minChips},
                         {"mincost", r->minCost},
                         {"maxcost", r->maxCost},
                         {"isVelmor", false}});
    }
    return rooms;
}

Json SignInService::authReply(Account& a, const char* code, const Json& daily) const {
    Json r = msg::reply(code, 0);
    r["rooms"] = roomsJson();
    r["userCount"] = world_.onlineCount();
    // An "aai" reply ends here, with just the rooms and the online count.
    if (std::string(code) == "aai") return r;
    r["status"] = {{"chips", a.chips}, {"status", a.status}};
    r["roster"] = world_.social().roster(a);
    r["settings"] = a.settings;
    r["cityId"] = -1;
    r["levels"] = Json::array({{{"id", 1}, {"xpRequired", 0}},
                               {{"id", 2}, {"xpRequired", 100}},
                               {{"id", 3}, {"xpRequired", 300}},
                               {{"id", 4}, {"xpRequired", 700}}});
    // Ten points a hand played and twenty more for a win: 10 played with 4 won gives 180, between
    // the 100 of level 2 and the 300 of level 3.
    r["xp"] = a.played * 10 + a.won * 20;
    if (!daily.is_null()) r["daily"] = daily;
    r["gifts"] = GiftService::catalogue();
    r["blacklist"] = Json::array();
    // The versions the client runs: no update prompt on a development server.
    r["lv"] = {{"1", a.version}, {"2", a.version}};
    r["rating"] = -1;
    return r;
}

void SignInService::reconnect(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    Account* a = usableUid(uid) ? world_.account(*uid) : nullptr;
    if (!a || a->bot) {
        s.send(msg::reply("raa", 1004));
        return;
    }
    // Tested before lostSeat, so a request with a wrong digest cannot use up that flag.
    if (!digestMatches(m, *uid)) {
        world_.log("client " + std::to_string(s.id()) + ": reconnect refused for " + *uid + ": wrong digest");
        s.send(msg::reply("raa", 1001));
        return;
    }
    if (a->lostSeat) {
        // Its hand went on without it: the client starts over with a fresh sign-in.
        a->lostSeat = false;
        s.send(msg::reply("raa", 1002));
        return;
    }
    bind(s, *a);
    Json r = msg::reply("raa", 0);
    if (a->roomId) r["roomId"] = a->roomId;
    r["chips"] = a->chips;
    if (Table* t = world_.table(a->tableId)) {
        t->returned(*a);
        // The table's fields are merged into the reply, and a key already set above would take the
        // table's value.
        const Json fields = t->restoreFields(*a);
        for (auto it = fields.begin(); it != fields.end(); ++it) r[it.key()] = *it;
    }
    world_.log(a->uid + " reconnected on client " + std::to_string(s.id()));
    s.send(r);
}

}  // namespace okey::devserver
