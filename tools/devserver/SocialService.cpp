/*
 * Handles what players do to and tell about each other, answering over the world's send and
 * looking accounts up by uid on each request. A friendship is kept as a uid in both accounts'
 * friend sets, so making or ending one changes both sides. Requests wait in the receiver's
 * requestsFrom until accepted. Statuses are worked out on demand from session, table and hand;
 * only the last one announced is stored, to tell when friends need a push.
 */
#include "SocialService.h"

#include <algorithm>

#include "Ranking.h"
#include "Table.h"
#include "World.h"

namespace okey::devserver {

namespace {

constexpr int FEED_GAME_CREATED = 2;
constexpr std::size_t MAX_REPORT_LOGGED = 200;  // characters of a report's text in the log

// A reported text for the log: one line, cut.
std::string shown(const Json& m, const char* key) {
    // Dumping the text as JSON quotes it and escapes line breaks, which keeps a report on one
    // line; a missing field shows as "".
    return Json(msg::cutUtf8(msg::text(m, key).value_or(""), MAX_REPORT_LOGGED)).dump();
}

}  // namespace

// The first test that fits decides. A null viewer gives the neutral status, which is never
// IN_SAME_GAME.
int SocialService::statusFor(const Account& a, const Account* viewer) const {
    if (!a.session) return FriendStatus::OFFLINE;
    if (!a.tableId) return FriendStatus::LOBBY;
    if (viewer && viewer->tableId == a.tableId) return FriendStatus::IN_SAME_GAME;
    Table* t = world_.table(a.tableId);
    if (!t) return FriendStatus::LOBBY;
    // A watcher counts as AVAILABLE even while a hand is on, as does a seated player between
    // hands.
    return t->hand() && t->seatOf(a) >= 0 ? FriendStatus::IN_GAME : FriendStatus::AVAILABLE;
}

Json SocialService::statusPush(const Account& a, const Account& viewer) const {
    return {{"k", "cag"}, {"uid", a.uid}, {"status", statusFor(a, &viewer)}, {"roomId", a.roomId}, {"chips", a.chips}};
}

// The change is judged by the neutral status, but each friend is sent its own view: when the
// account goes from the lobby (1) to a table (2), a friend at that table is sent 4.
void SocialService::noteStatus(Account& a) {
    const int now = statusFor(a, nullptr);
    if (now == a.shownStatus) return;
    a.shownStatus = now;
    for (const auto& uid : a.friends)
        if (Account* f = world_.account(uid); f && f->session) world_.send(*f, statusPush(a, *f));
}

Json SocialService::roster(const Account& a) const {
    Json online = Json::array(), offline = Json::array();
    for (const auto& uid : a.friends) {
        Account* f = world_.account(uid);
        // A uid without an account is left out of both lists.
        if (!f) continue;
        Json e = {{"name", f->name}, {"uid", f->uid}, {"chips", f->chips}, {"fType", INGAME_FRIEND}};
        if (f->session) {
            e["status"] = statusFor(*f, &a);
            online.push_back(e);
        } else {
            e["lastSeen"] = "";
            offline.push_back(e);
        }
    }
    return {{"online", online}, {"offline", offline}};
}

void SocialService::tableOpened(const Account& owner) {
    for (const auto& uid : owner.friends)
        if (Account* f = world_.account(uid); f && f->session)
            world_.send(*f, Json{{"k", "aat"}, {"type", FEED_GAME_CREATED}, {"uid", owner.uid}, {"name", owner.name}});
}

void SocialService::profile(Session&, Account& a, const Json& m) {
    const auto uid = msg::text(m, "uid");
    const Account* p = uid ? world_.account(*uid) : nullptr;
    if (!p) {
        world_.send(a, msg::reply("aas", 1001));
        return;
    }
    // The stored peak can lag behind the chips, since a pot taken at a table adds to chips alone:
    // a peak of 5000 with 7000 in hand shows 7000.
    Json stats = {{"gamesWon", p->won},      {"gamesPlayed", p->played}, {"maxChips", std::max(p->maxChips, p->chips)},
                  {"maxConsecutiveWins", 0}, {"gamesRiskyWon", 0},       {"cityRank", -1}};
    if (const int place = world_.ranking().placeOf(*p); place >= 0) stats["overallRank"] = place;
    Json r = msg::reply("aas", 0);
    r["user"] = {{"uid", p->uid},     {"name", p->name},
                 {"chips", p->chips}, {"friendCount", static_cast<int>(p->friends.size())},
                 {"cityId", -1},      {"stats", stats}};
    world_.send(a, r);
}

// A request reaches a signed-in player who is not yet a friend; it waits for "abl" there.
void SocialService::friendRequest(Session&, Account& a, const Json& m) {
    const auto uid = msg::text(m, "uid");
    Account* to = uid ? world_.account(*uid) : nullptr;
    // Refuses the player itself, bots, players without a session and existing friends, all with
    // the same NOBODY. A full waiting list of 50 still lets through someone who is already on it.
    const bool reachable = to && to != &a && !to->bot && to->session && !a.friends.contains(to->uid) &&
                           a.friends.size() < MAX_FRIENDS &&
                           (to->requestsFrom.size() < MAX_REQUESTS || to->requestsFrom.contains(a.uid));
    if (!reachable) {
        world_.send(a, msg::reply("abk", NOBODY));
        return;
    }
    to->requestsFrom.insert(a.uid);
    world_.log(a.uid + " asked " + to->uid + " to be friends");
    world_.send(*to, Json{{"k", "abk"}, {"uid", a.uid}, {"name", a.name}});
    world_.send(a, msg::reply("abk", 0));
}

// Clears requests in both directions, so when two players have asked each other no request stays
// behind. The size limits are the caller's to check.
void SocialService::befriend(Account& a, Account& b) {
    a.friends.insert(b.uid);
    b.friends.insert(a.uid);
    a.requestsFrom.erase(b.uid);
    b.requestsFrom.erase(a.uid);
}

// Only a request that is waiting can be accepted: nobody is made a friend without asking.
void SocialService::acceptFriend(Session&, Account& a, const Json& m) {
    const auto uid = msg::text(m, "uid");
    Account* from = uid ? world_.account(*uid) : nullptr;
    // Both limits are tested again here, as either list may have filled up while the request
    // waited. A refusal for a full list leaves the request waiting.
    if (!from || !a.requestsFrom.contains(from->uid) || a.friends.size() >= MAX_FRIENDS ||
        from->friends.size() >= MAX_FRIENDS) {
        world_.send(a, msg::reply("abl", NOBODY));
        return;
    }
    befriend(a, *from);
    world_.log(a.uid + " and " + from->uid + " are friends");
    Json mine = msg::reply("abl", 0);
    mine["uid"] = from->uid;
    mine["name"] = from->name;
    mine["chips"] = from->chips;
    // Both sides hear of the friendship before the status pushes below, which concern a friend the
    // client must already list.
    world_.send(a, mine);
    world_.send(*from, Json{{"k", "abl"}, {"uid", a.uid}, {"name", a.name}, {"chips", a.chips}});
    // Each new friend is listed as offline until told where the other is.
    if (from->session) world_.send(a, statusPush(*from, a));
    world_.send(*from, statusPush(a, *from));
}

void SocialService::deleteFriend(Session&, Account& a, const Json& m) {
    const auto uid = msg::text(m, "uid");
    Account* other = uid ? world_.account(*uid) : nullptr;
    // The code is settled before the erase below, which would make contains false. Deleting the
    // same friend twice answers 0, then NOBODY.
    Json r = msg::reply("abm", other && a.friends.contains(other->uid) ? 0 : NOBODY);
    r["uid"] = uid.value_or("");
    if (other && a.friends.erase(other->uid)) {
        other->friends.erase(a.uid);
        world_.log(a.uid + " and " + other->uid + " are no longer friends");
        world_.send(*other, Json{{"k", "abm"}, {"uid", a.uid}});
    }
    world_.send(a, r);
}

// "Katıl" on a friend's table: the table's own join reply seats the player, or lets it watch.
void SocialService::joinFriend(Session&, Account& a, const Json& m) {
    const auto uid = msg::text(m, "friendUid");
    Account* f = uid ? world_.account(*uid) : nullptr;
    // The friend must be on the player's own list, signed in and at a table; otherwise the reply
    // is the same 1001.
    Table* t = f && a.friends.contains(f->uid) && f->session ? world_.table(f->tableId) : nullptr;
    if (!t) {
        world_.send(a, msg::reply("aad", 1001));
        return;
    }
    if (a.tableId == t->id()) return;
    // An account sits or watches at one table at a time, so the old one is left before join
    // overwrites tableId.
    if (a.tableId) world_.leaveTable(a);
    // join does not set the account's room, so it is taken from the table here.
    a.roomId = t->roomId();
    // With no seat named, join takes the first free one; during a hand or at a full table the
    // player watches.
    t->join(a, std::nullopt, true);
}

void SocialService::complaint(Session&, Account& a, const Json& m) {
    world_.log(a.uid + " complains (" + shown(m, "type") + ") about " + shown(m, "reported0") + " " +
               shown(m, "reported1") + " " + shown(m, "reported2") + " " + shown(m, "reported3") + " at table " +
               std::to_string(msg::integer(m, "gameId").value_or(-1)) + ", chat " + shown(m, "chatLog"));
}

void SocialService::feedback(Session&, Account& a, const Json& m) {
    // The address it gave stays out of the log.
    world_.log(a.uid + " sends feedback: " + shown(m, "message"));
    world_.send(a, msg::reply("aeb", 0));
}

void SocialService::errorReport(Session&, Account& a, const Json& m) {
    world_.log(a.uid + " reports an error: " + shown(m, "log"));
}

// The hours are clamped for the log line, where 20000 shows as 10000, and a repeated mute is not
// logged again.
void SocialService::mute(Session&, Account& a, const Json& m) {
    if (!a.muted)
        world_.log(a.uid + " muted at its own client's request for " +
                   std::to_string(std::clamp<std::int64_t>(msg::integer(m, "h").value_or(0), 0, 10000)) + " h");
    a.muted = true;
}

}  // namespace okey::devserver
