/*
 * Answers the lobby requests: choosing a room, listing, opening and joining tables, and a few
 * small account queries. An account carries its place in roomId and tableId, where 0 means none,
 * and the handlers that move a player leave the old table first. Refusals are sent as a reply with
 * a non-zero result code.
 */
#include "LobbyService.h"

#include "Ranking.h"
#include "Session.h"
#include "SignInService.h"
#include "SocialService.h"
#include "Table.h"
#include "World.h"

namespace okey::devserver {

namespace {
constexpr int NOT_ENOUGH_CHIPS = 1001;
constexpr int BELOW_MIN_STAKE = 1004;
constexpr int ABOVE_MAX_STAKE = 1005;
constexpr int FIELD_NOT_FOUND = 1008;
constexpr int NEGATIVE_RISK = 1013;
}  // namespace

void LobbyService::getRooms(Session& s, Account& a, const Json&) { s.send(world_.signIn().authReply(a, "aai")); }

void LobbyService::joinRoom(Session& s, Account& a, const Json& m) {
    const auto id = msg::integer(m, "room");
    const Room* r = id ? World::room(static_cast<int>(*id)) : nullptr;
    if (!r) {
        s.send(msg::reply("aab", 1001));
        return;
    }
    // Holding exactly minChips is enough to enter. The refusal carries the amount needed in
    // roomCost.
    if (a.chips < r->minChips) {
        Json no = msg::reply("aab", 1002);
        no["roomCost"] = r->minChips;
        s.send(no);
        return;
    }
    a.roomId = r->id;
    s.send(msg::reply("aab", 0));
}

void LobbyService::leaveRoom(Session& s, Account& a, const Json&) {
    if (a.tableId) world_.leaveTable(a);
    a.roomId = 0;
    s.send(msg::reply("aal", 0));
}

void LobbyService::getGames(Session& s, Account&, const Json& m) {
    const auto id = msg::integer(m, "room");
    Json list = Json::array();
    int waiting = 0, playing = 0;
    // Without a room id each table is skipped, and the reply is an empty list with both counts 0.
    // The counts are of seated players, not tables: one table in a hand with 4 seated and one idle
    // with 2 give playing 4 and waiting 2.
    for (const auto& [tid, t] : world_.tables()) {
        if (!id || t->roomId() != *id) continue;
        list.push_back(t->listRecord());
        (t->hand() ? playing : waiting) += t->seatedCount();
    }
    Json r = msg::reply("aaf", 0);
    r["gameList"] = list;
    r["waitingCount"] = waiting;
    r["playingCount"] = playing;
    s.send(r);
}

void LobbyService::createGame(Session& s, Account& a, const Json& m) {
    const auto cost = msg::number(m, "gameCost");
    const auto risk = msg::number(m, "riskAmount").value_or(0);
    if (!a.roomId) a.roomId = World::firstRoom().id;
    const Room* r = World::room(a.roomId);
    // A missing cost has to be caught first, as the later tests dereference it. Stake and risk
    // must be covered together: cost 100 with risk 50 is refused at 149 chips and accepted at 150.
    int result = 0;
    // The stake is one the room allows: a table of the first room takes no stake of the third.
    if (!cost || *cost < 0) result = FIELD_NOT_FOUND;
    else if (risk < 0) result = NEGATIVE_RISK;
    else if (r && *cost < r->minCost) result = BELOW_MIN_STAKE;
    else if (r && *cost > r->maxCost) result = ABOVE_MAX_STAKE;
    else if (a.chips < *cost + risk) result = NOT_ENOUGH_CHIPS;
    if (result != 0) {
        s.send(msg::reply("aae", result));
        return;
    }
    // The old table is left only once all checks have passed, so a refused request costs the
    // player no seat.
    if (a.tableId) world_.leaveTable(a);
    world_.newTable(a, a.roomId, m).create(a);
    world_.social().tableOpened(a);
}

void LobbyService::joinGame(Session& s, Account& a, const Json& m) {
    const auto id = msg::integer(m, "game");
    Table* t = id ? world_.table(static_cast<int>(*id)) : nullptr;
    if (!t) {
        s.send(msg::reply("aac", 1001));
        return;
    }
    // A missing or out-of-range pos is no error: it stays empty and join receives no seat wish.
    std::optional<int> pos;
    if (auto p = msg::integer(m, "pos"); p && *p >= 0 && *p < SEATS) pos = static_cast<int>(*p);
    // Asking for the table the player is already at must not leave it first.
    if (a.tableId && a.tableId != t->id()) world_.leaveTable(a);
    t->join(a, pos, msg::flag(m, "autoJoin"));
}

void LobbyService::playNow(Session&, Account& a, const Json&) {
    if (a.tableId) world_.leaveTable(a);
    if (!a.roomId) a.roomId = World::firstRoom().id;
    // Takes the first table of the room that has no hand running, a free seat and a stake the
    // player can pay. The return right after join also ends the walk over the tables, so it does
    // not go on if joining changes them.
    for (const auto& [id, t] : world_.tables())
        if (t->roomId() == a.roomId && !t->hand() && t->seatedCount() < SEATS && t->options().gameCost <= a.chips) {
            t->join(a, std::nullopt, true);
            return;
        }
    const Room* r = World::room(a.roomId);
    world_.newTable(a, a.roomId, Json{{"name", a.name}, {"gameCost", r ? r->minCost : 50}, {"tc", 0}}).create(a);
    world_.social().tableOpened(a);
}

void LobbyService::leaderboard(Session& s, Account&, const Json&) {
    Json players = Json::array();
    // Ranks count from 0, so the first player in the list gets rank 0.
    int rank = 0;
    for (const Account* p : world_.ranking().top(LEADERS))
        players.push_back({{"uid", p->uid}, {"name", p->name}, {"chips", p->chips}, {"rank", rank++}});
    Json r = msg::reply("aap", 0);
    r["players"] = players;
    s.send(r);
}

void LobbyService::chips(Session& s, Account& a, const Json&) { s.send(Json{{"k", "aak"}, {"chips", a.chips}}); }

void LobbyService::settings(Session& s, Account& a, const Json& m) {
    const auto v = msg::integer(m, "s");
    // A missing or out-of-range value is answered with result 1 and leaves the stored settings as
    // they were.
    if (!v || *v < 0 || *v > 15) {
        s.send(msg::reply("aea", 1));
        return;
    }
    a.settings = static_cast<int>(*v);
    Json r = msg::reply("aea", 0);
    r["s"] = a.settings;
    s.send(r);
}

void LobbyService::rateApp(Session& s, Account&, const Json& m) {
    Json r = msg::reply("oac", 0);
    // The rating is echoed back, or 0 when none was sent; nothing is stored here.
    r["r"] = msg::integer(m, "r").value_or(0);
    s.send(r);
}

}  // namespace okey::devserver
