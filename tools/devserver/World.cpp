/*
 * Keeps accounts, sessions, tables, bots and store orders in memory and answers the clients'
 * messages. onMessage reads a message's code: four sign-in codes run without an account, the
 * others are looked up in handlers_ and need a session bound to one. bind makes an account and a
 * session point at each other; onClosed undoes that and tells the table. Lobby handlers set roomId
 * and tableId and find or create tables, while atTable hands the moves of play to the account's
 * table, which answers through send.
 */
#include "World.h"

#include <algorithm>
#include <iostream>

#include "Session.h"
#include "Table.h"
#include "platform/services/Md5.h"

namespace okey::devserver {

namespace {

// The first room is the default for a player who creates a game or plays at once without having
// chosen one. No room may have id 0, which stands for being in no room.
constexpr Room ROOMS[] = {
    {1, "Acemi", 0, 50, 1000},
    {2, "Usta", 10000, 500, 10000},
    {3, "Uzman", 100000, 5000, 100000},
};

constexpr const char* BOT_NAMES[] = {"Ayşe", "Mehmet", "Elif", "Mustafa", "Zeynep", "Emre",
                                     "Şule", "Burak",  "Gül",  "Oğuz",    "İpek",   "Çağan"};

using platform::services::md5Hex;

}  // namespace

// Maps message codes to handlers, which can rely on a signed-in account. The codes oaa, oab, aaa
// and raa are missing on purpose: onMessage treats them earlier, when there may be no account yet.
World::World(asio::io_context& io, Config config) : io_(io), config_(std::move(config)) {
    handlers_ = {
        {"aai", &World::getRooms},
        {"aab", &World::joinRoom},
        {"aal", &World::leaveRoom},
        {"aaf", &World::getGames},
        {"aae", &World::createGame},
        {"aac", &World::joinGame},
        {"aan", &World::playNow},
        {"aap", &World::leaderboard},
        {"aas", &World::profile},
        {"aak", &World::chips},
        {"aea", &World::settings},
        {"aeb", &World::feedback},
        {"oac", &World::rateApp},
        {"abk", &World::friendRequest},
        {"abl", &World::friendRequest},
        {"abm", &World::friendRequest},
        {"aar", &World::gift},
        {"pua", &World::createOrder},
        {"pue", &World::verifyIos},
        {"pud", &World::verifyAndroid},
        // Taken without a reply: pings, reports, logs, tokens, mutes, cancelled orders.
        {"xxx", &World::silent},
        {"aec", &World::silent},
        {"aaz", &World::silent},
        {"oad", &World::silent},
        {"xaa", &World::silent},
        {"pub", &World::silent},
        {"pux", &World::silent},
        {"aad", &World::silent},
        // At a table.
        {"aam", &World::atTable},
        {"aag", &World::atTable},
        {"aah", &World::atTable},
        {"baa", &World::atTable},
        {"bab", &World::atTable},
        {"bae", &World::atTable},
        {"bad", &World::atTable},
        {"bag", &World::atTable},
        {"baf", &World::atTable},
        {"bac", &World::atTable},
    };
}

World::~World() = default;

void World::log(const std::string& line) const {
    if (config_.quiet) return;
    // Names and ids come from clients: no control character reaches the log as it is.
    std::string clean = line;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative, count as
    // below 0x20 and turn into question marks.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    std::cerr << "kestrova-server: " << clean << std::endl;
}

// Seconds on the steady clock, so turn deadlines and chat waits do not jump when the system time
// is changed.
double World::now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

// The set holds the session before it starts, so onClosed can find it even if it closes at once.
void World::addSession(const std::shared_ptr<Session>& session) {
    sessions_.insert(session);
    session->start();
}

void World::closeAll() {
    // Loops over a copy because onClosed erases from sessions_, which would spoil the iteration if
    // a close led there.
    auto all = sessions_;
    for (auto& s : all) s->close("");
    for (auto& [id, t] : tables_) t.reset();
    tables_.clear();
}

// Closes the connections but leaves accounts and tables in place, so that clients can try to
// reconnect.
void World::dropConnections() {
    auto all = sessions_;
    for (auto& s : all) s->close("dropped on request");
}

// Bots and players without a connection have no session and are skipped, so a table can send to
// its seats without asking who is there.
void World::send(const Account& to, const Json& message) const {
    if (to.session) to.session->send(message);
}

Account* World::account(const std::string& uid) {
    auto it = accounts_.find(uid);
    return it == accounts_.end() ? nullptr : it->second.get();
}

// The table stays owned by tables_; the pointer is good only until the table is erased, so callers
// look it up again for each message.
Table* World::table(int id) {
    auto it = tables_.find(id);
    return it == tables_.end() ? nullptr : it->second.get();
}

const Room* World::room(int id) const {
    for (const auto& r : ROOMS)
        if (r.id == id) return &r;
    return nullptr;
}

// Gives the chips of a store product, or 0 for an unknown one, which createOrder uses as its
// refusal. The id must be a prefix and one digit: an iOS id ending in 3 gives 600,000. An ending
// of 6 exists for Android only.
double World::packChips(const std::string& productId) {
    static constexpr double chips[] = {100'000, 250'000, 600'000, 1'500'000, 4'000'000, 10'000'000};
    for (const std::string prefix : {"com.tolvane.kestrova.chip.ios.", "com.tolvane.kestrova.chip.and."}) {
        if (productId.size() != prefix.size() + 1 || productId.compare(0, prefix.size(), prefix) != 0) continue;
        const int n = productId.back() - '1';
        const int packs = prefix.find(".ios.") != std::string::npos ? 5 : 6;
        if (n >= 0 && n < packs) return chips[n];
    }
    return 0;
}

// Takes a free bot if there is one and makes a new account otherwise. A reused bot keeps its uid,
// name, chips and counts.
Account& World::botAccount() {
    if (!idleBots_.empty()) {
        Account* b = idleBots_.back();
        idleBots_.pop_back();
        return *b;
    }
    const int n = nextBot_++;
    auto a = std::make_unique<Account>();
    a->uid = "bot-" + std::to_string(n);
    // The names go round: bot 13 is called like bot 1, and only the uid tells them apart.
    a->name = std::string(BOT_NAMES[(n - 1) % std::size(BOT_NAMES)]) + " Bot";  // shown as "Ayşe B."
    a->bot = true;
    a->chips = 1'000'000;
    // Taken before the move, which leaves the local pointer empty. The account itself stays where
    // it is on the heap, so the reference holds while the map grows.
    Account& ref = *a;
    accounts_[a->uid] = std::move(a);
    return ref;
}

// Must be called once per bot taken, or the same account could be given to two tables. A bot that
// has fallen under 100,000 chips is filled up to a million.
void World::releaseBot(Account& bot) {
    bot.tableId = 0;
    if (bot.chips < 100'000) bot.chips = 1'000'000;
    idleBots_.push_back(&bot);
}

void World::removeTableLater(int tableId) {
    // Posted, not done at once, so that the table is not destroyed while one of its own methods is
    // still running. By then it may be gone or have people again, hence the checks inside.
    asio::post(io_, [this, tableId] {
        auto it = tables_.find(tableId);
        if (it == tables_.end() || it->second->hasPeople()) return;
        // The bots go back to the idle list before the erase, since the seats are the only place
        // here to find them.
        for (int s = 0; s < SEATS; ++s)
            if (Account* b = it->second->seat(s); b && b->bot) releaseBot(*b);
        log("table " + std::to_string(tableId) + " closed");
        tables_.erase(it);
    });
}

// ---- Messages ----

void World::onMessage(Session& s, const Json& m) {
    // Messages without a code, with an unknown code or sent before signing in are logged and
    // dropped without a reply; the connection stays open. Only an early "xxx" is dropped without a
    // log line.
    const auto code = msg::text(m, "k");
    if (!code) {
        log("client " + std::to_string(s.id()) + ": message without a code ignored");
        return;
    }
    if (*code == "oaa") return checkUser(s, m);
    if (*code == "oab") return registerUser(s, m);
    if (*code == "aaa") return authorize(s, m);
    if (*code == "raa") return reconnect(s, m);
    auto h = handlers_.find(*code);
    if (h == handlers_.end()) {
        log("client " + std::to_string(s.id()) + ": unknown code " + Json(*code).dump() + " ignored");
        return;
    }
    if (!s.account) {
        if (*code != "xxx") log("client " + std::to_string(s.id()) + ": " + *code + " before signing in ignored");
        return;
    }
    (this->*(h->second))(s, *s.account, m);
}

// Undoes the link between session and account, then lets go of the session. After bind has moved
// the account to another connection, the old session has no account and the table is not told of a
// drop.
void World::onClosed(Session& s) {
    if (Account* a = s.account) {
        s.account = nullptr;
        // Only the account's current session may mark it as gone.
        if (a->session == &s) {
            a->session = nullptr;
            if (Table* t = table(a->tableId)) t->dropped(*a);
        }
    }
    for (auto it = sessions_.begin(); it != sessions_.end(); ++it)
        if (it->get() == &s) {
            // The session may be inside one of its own handlers: let it go after this turn.
            asio::post(io_, [keep = *it] {});
            sessions_.erase(it);
            break;
        }
}

// ---- Sign-in ----

void World::checkUser(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    // A missing or empty uid is answered like an unknown one, with 1.
    s.send(msg::reply("oaa", uid && !uid->empty() && account(*uid) ? 0 : 1));
}

void World::registerUser(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    // The "bot-" prefix is kept for the accounts made in botAccount, so no client can register a
    // uid that clashes with them.
    if (!uid || uid->empty() || uid->size() > 64 || uid->rfind("bot-", 0) == 0) {
        s.send(msg::reply("oab", 1002));
        return;
    }
    // Registering a known uid again also succeeds, but leaves its name and chips as they are.
    if (!account(*uid)) {
        auto a = std::make_unique<Account>();
        a->uid = *uid;
        a->name = msg::cutUtf8(msg::text(m, "name").value_or("Oyuncu"), 64);
        a->maxChips = a->chips;
        accounts_[*uid] = std::move(a);
        log("registered " + *uid);
    }
    s.send(msg::reply("oab", 0));
}

// Both fields must be there: "secret" is the MD5 of the uid between two copies of the server's
// secret, "uniqueId" the MD5 of the uid alone. The comparison is exact, so the hex digits must be
// in the letter case md5Hex writes.
bool World::digestMatches(const Json& m, const std::string& uid) const {
    const auto secret = msg::text(m, "secret");
    const auto unique = msg::text(m, "uniqueId");
    return secret && *secret == md5Hex(config_.secret + uid + config_.secret) && unique && *unique == md5Hex(uid);
}

// Keeps the pairing one to one: an account has at most one session and a session at most one
// account. Each side's old partner is cut off before the new link is set.
void World::bind(Session& s, Account& a) {
    if (a.session && a.session != &s) {
        Session* old = a.session;
        old->account = nullptr;  // its close must not touch the account
        a.session = nullptr;
        old->close("signed in again from another connection");
    }
    // The connection changes to another account, so the one it had is treated as if its connection
    // had dropped.
    if (s.account && s.account != &a) {
        Account* other = s.account;
        other->session = nullptr;
        if (Table* t = table(other->tableId)) t->dropped(*other);
    }
    s.account = &a;
    a.session = &s;
    // The account is connected again, so a timer left from its absence must not fire.
    if (a.keepTimer) a.keepTimer->cancel();
}

// A uid not seen before is not refused when its digest is right: the account is made here, without
// a separate registration.
void World::authorize(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    if (!uid || uid->empty() || uid->rfind("bot-", 0) == 0 || !digestMatches(m, *uid)) {
        log("client " + std::to_string(s.id()) + ": sign-in refused for " + Json(uid.value_or("")).dump() +
            ": wrong digest");
        s.send(msg::reply("aaa", 1));
        return;
    }
    Account* a = account(*uid);
    if (!a) {
        auto fresh = std::make_unique<Account>();
        fresh->uid = *uid;
        fresh->maxChips = fresh->chips;
        a = fresh.get();
        accounts_[*uid] = std::move(fresh);
    }
    // A missing or empty name leaves the old one in place.
    if (auto name = msg::text(m, "name"); name && !name->empty()) a->name = msg::cutUtf8(*name, 64);
    a->version = msg::text(m, "avs").value_or("1.0.0");
    bind(s, *a);
    // Signing in anew (not reconnecting) starts in the lobby: a kept seat is given up.
    if (a->tableId) leaveTable(*a);
    // Cleared so that a later reconnect is not refused for a seat lost before this sign-in.
    a->lostSeat = false;
    log(a->uid + " signed in on client " + std::to_string(s.id()));
    s.send(authReply(*a, "aaa"));
}

Json World::roomsJson() const {
    Json rooms = Json::array();
    for (const auto& r : ROOMS) {
        int users = 0;
        // Only people with a live connection count; a dropped player keeps the roomId but is left
        // out.
        for (const auto& [uid, a] : accounts_)
            if (!a->bot && a->session && a->roomId == r.id) ++users;
        rooms.push_back({{"id", r.id},
                         {"name", r.name},
                         {"users", users},
                         {"minchips", r.minChips},
                         {"mincost", r.minCost},
                         {"maxcost", r.maxCost},
                         {"isVelmor", false}});
    }
    return rooms;
}

// Builds the answer to both a sign-in and a request for the rooms. For "aai" it stops after the
// rooms and the user count; the account's own data follows only at sign-in.
Json World::authReply(const Account& a, const char* code) const {
    Json r = msg::reply(code, 0);
    r["rooms"] = roomsJson();
    r["userCount"] = static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(),
                                                    [](const auto& e) { return !e.second->bot && e.second->session; }));
    if (std::string(code) == "aai") return r;
    r["status"] = {{"chips", a.chips}, {"status", a.status}};
    r["roster"] = {{"online", Json::array()}, {"offline", Json::array()}};
    r["settings"] = a.settings;
    r["cityId"] = -1;
    r["levels"] = Json::array({{{"id", 1}, {"xpRequired", 0}},
                               {{"id", 2}, {"xpRequired", 100}},
                               {{"id", 3}, {"xpRequired", 300}},
                               {{"id", 4}, {"xpRequired", 700}}});
    // A won hand is also a played one, so it brings 30 in all: five hands with two wins make 50 +
    // 40 = 90.
    r["xp"] = a.played * 10 + a.won * 20;
    r["daily"] = {{"costs", {100, 200, 300, 400, 500}}, {"perFriend", 25}, {"friendCount", 0}, {"day", 0}};
    r["gifts"] = Json::array();
    r["blacklist"] = Json::array();
    // The versions the client runs: no update prompt on a development server.
    r["lv"] = {{"1", a.version}, {"2", a.version}};
    r["rating"] = -1;
    return r;
}

// Puts a client back on its account and, if it still has one, its table. The refusals are 1004 for
// an unknown uid or a bot, 1001 for a wrong digest and 1002 for a lost seat.
void World::reconnect(Session& s, const Json& m) {
    const auto uid = msg::text(m, "uid");
    Account* a = uid ? account(*uid) : nullptr;
    if (!a || a->bot) {
        s.send(msg::reply("raa", 1004));
        return;
    }
    // Checked before lostSeat, so a request with a wrong digest cannot use up that flag.
    if (!digestMatches(m, *uid)) {
        log("client " + std::to_string(s.id()) + ": reconnect refused for " + *uid + ": wrong digest");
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
    // The table learns of the return first, then its fields are merged into the same reply,
    // replacing those with equal names. The client so gets its account and table state in one
    // message.
    if (Table* t = table(a->tableId)) {
        t->returned(*a);
        const Json fields = t->restoreFields(*a);
        for (auto it = fields.begin(); it != fields.end(); ++it) r[it.key()] = *it;
    }
    log(a->uid + " reconnected on client " + std::to_string(s.id()));
    s.send(r);
}

// ---- Lobby ----

void World::getRooms(Session& s, Account& a, const Json&) { s.send(authReply(a, "aai")); }

void World::joinRoom(Session& s, Account& a, const Json& m) {
    const auto id = msg::integer(m, "room");
    const Room* r = id ? room(static_cast<int>(*id)) : nullptr;
    if (!r) {
        s.send(msg::reply("aab", 1001));
        return;
    }
    // The refusal carries the chips the room asks for, and the player's current room stays
    // unchanged.
    if (a.chips < r->minChips) {
        Json no = msg::reply("aab", 1002);
        no["roomCost"] = r->minChips;
        s.send(no);
        return;
    }
    a.roomId = r->id;
    s.send(msg::reply("aab", 0));
}

void World::leaveRoom(Session& s, Account& a, const Json&) {
    if (a.tableId) leaveTable(a);
    a.roomId = 0;
    s.send(msg::reply("aal", 0));
}

// Lists the tables of one room. A missing room number gives an empty list and zero counts, still
// with result 0. Seated players are added to the playing count if their table has a hand running,
// otherwise to the waiting count.
void World::getGames(Session& s, Account&, const Json& m) {
    const auto id = msg::integer(m, "room");
    Json list = Json::array();
    int waiting = 0, playing = 0;
    for (const auto& [tid, t] : tables_) {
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

// Builds a table from a message's options and stores it, but seats nobody: the caller must follow
// with create. Amounts are taken as they come, with 0 for missing ones, so createGame checks them
// beforehand.
Table& World::newTable(Account& owner, int roomId, const Json& m) {
    TableOptions o;
    o.name = msg::cutUtf8(msg::text(m, "name").value_or(owner.name), 64);
    o.gameCost = msg::number(m, "gameCost").value_or(0);
    o.riskAmount = msg::number(m, "riskAmount").value_or(0);
    o.isQuick = msg::flag(m, "isQuick");
    o.isSecure = msg::flag(m, "isSecure");
    o.isGostergeli = msg::flag(m, "gos");
    // Held between 0 and 100 before narrowing to int: 250 becomes 100, a missing value 0.
    o.turnCount = static_cast<int>(std::clamp<std::int64_t>(msg::integer(m, "tc").value_or(0), 0, 100));
    const int id = nextTableId_++;
    auto t = std::make_shared<Table>(*this, id, roomId, o);
    tables_[id] = t;
    return *t;
}

// The id is cleared even when the table no longer exists, so the account cannot keep pointing at a
// closed one.
void World::leaveTable(Account& a) {
    if (Table* t = table(a.tableId)) t->leave(a, -1);
    a.tableId = 0;
}

void World::createGame(Session& s, Account& a, const Json& m) {
    const auto cost = msg::number(m, "gameCost");
    const auto risk = msg::number(m, "riskAmount").value_or(0);
    if (!cost || *cost < 0) {
        s.send(msg::reply("aae", 1008));
        return;
    }
    if (risk < 0) {
        s.send(msg::reply("aae", 1013));
        return;
    }
    // The player must be able to cover stake and risk together: 1000 chips are too few for a stake
    // of 900 and a risk of 200.
    if (a.chips < *cost + risk) {
        s.send(msg::reply("aae", 1001));
        return;
    }
    // The old table is left only after all checks have passed, so a refused request does not cost
    // the player a seat.
    if (a.tableId) leaveTable(a);
    if (!a.roomId) a.roomId = ROOMS[0].id;
    newTable(a, a.roomId, m).create(a);
}

void World::joinGame(Session& s, Account& a, const Json& m) {
    const auto id = msg::integer(m, "game");
    Table* t = id ? table(static_cast<int>(*id)) : nullptr;
    if (!t) {
        s.send(msg::reply("aac", 1001));
        return;
    }
    // A position outside 0 to 3 is treated as no wish for a seat, not as an error.
    std::optional<int> pos;
    if (auto p = msg::integer(m, "pos"); p && *p >= 0 && *p < SEATS) pos = static_cast<int>(*p);
    // Asking for the table one is already at must not leave it first; join deals with that case.
    if (a.tableId && a.tableId != t->id()) leaveTable(a);
    t->join(a, pos, msg::flag(m, "autoJoin"));
}

// Joins the first table in the player's room that has no hand running, a free seat and a stake the
// player can pay. If there is none, it opens one at the room's lowest stake.
void World::playNow(Session&, Account& a, const Json&) {
    if (a.tableId) leaveTable(a);
    if (!a.roomId) a.roomId = ROOMS[0].id;
    for (const auto& [id, t] : tables_)
        if (t->roomId() == a.roomId && !t->hand() && t->seatedCount() < SEATS && t->options().gameCost <= a.chips) {
            t->join(a, std::nullopt, true);
            return;
        }
    const Room* r = room(a.roomId);
    newTable(a, a.roomId, Json{{"name", a.name}, {"gameCost", r ? r->minCost : 50}, {"tc", 0}}).create(a);
}

void World::leaderboard(Session& s, Account&, const Json&) {
    std::vector<const Account*> all;
    for (const auto& [uid, a] : accounts_)
        if (!a->bot) all.push_back(a.get());
    std::sort(all.begin(), all.end(), [](auto* x, auto* y) { return x->chips > y->chips; });
    Json players = Json::array();
    // At most 20 players are listed, and ranks count from 0.
    for (std::size_t i = 0; i < all.size() && i < 20; ++i)
        players.push_back({{"uid", all[i]->uid}, {"name", all[i]->name}, {"chips", all[i]->chips}, {"rank", i}});
    Json r = msg::reply("aap", 0);
    r["players"] = players;
    s.send(r);
}

void World::profile(Session& s, Account&, const Json& m) {
    const auto uid = msg::text(m, "uid");
    const Account* p = uid ? account(*uid) : nullptr;
    if (!p) {
        s.send(msg::reply("aas", 1001));
        return;
    }
    Json r = msg::reply("aas", 0);
    // The highest chip count is compared with the present one, because some gains, such as the
    // reward for showing the indicator, raise chips without updating maxChips.
    r["user"] = {{"uid", p->uid},
                 {"name", p->name},
                 {"chips", p->chips},
                 {"friendCount", 0},
                 {"cityId", -1},
                 {"stats",
                  {{"gamesWon", p->won},
                   {"gamesPlayed", p->played},
                   {"maxChips", std::max(p->maxChips, p->chips)},
                   {"maxConsecutiveWins", 0},
                   {"gamesRiskyWon", 0},
                   {"overallRank", 0},
                   {"cityRank", -1}}}};
    s.send(r);
}

void World::chips(Session& s, Account& a, const Json&) { s.send(Json{{"k", "aak"}, {"chips", a.chips}}); }

void World::settings(Session& s, Account& a, const Json& m) {
    const auto v = msg::integer(m, "s");
    // Values outside 0 to 15 are refused and the stored setting stays; an accepted one is sent
    // back to the client.
    if (!v || *v < 0 || *v > 15) {
        s.send(msg::reply("aea", 1));
        return;
    }
    a.settings = static_cast<int>(*v);
    Json r = msg::reply("aea", 0);
    r["s"] = a.settings;
    s.send(r);
}

void World::feedback(Session& s, Account&, const Json&) { s.send(msg::reply("aeb", 0)); }

void World::rateApp(Session& s, Account&, const Json& m) {
    Json r = msg::reply("oac", 0);
    r["r"] = msg::integer(m, "r").value_or(0);
    s.send(r);
}

// Friends are not kept by this server: every request finds nobody to reach.
void World::friendRequest(Session& s, Account&, const Json& m) {
    // Three request codes share this handler, so the reply repeats the code that came in.
    s.send(msg::reply(msg::text(m, "k").value_or("abk").c_str(), 1001));
}

void World::gift(Session& s, Account&, const Json&) { s.send(msg::reply("aar", 1001)); }

void World::silent(Session&, Account&, const Json&) {}

// Passes a move to the table the account is at. The table's own methods check seat, turn and hand,
// so nothing of that is tested here.
void World::atTable(Session&, Account& a, const Json& m) {
    const std::string code = msg::text(m, "k").value_or("");
    Table* t = table(a.tableId);
    if (!t) {
        // Not at a table: the replies the client knows for "nothing to act on".
        if (code == "aag") send(a, msg::reply("aag", 1001));
        else if (code == "aam") send(a, msg::reply("aam", 1));
        else if (code == "baa") send(a, msg::reply("baa", 1));
        else if (code == "bab") send(a, msg::reply("bab", 1002));
        else if (code == "bae") send(a, msg::reply("bae", 1001));
        else if (code == "bad" || code == "bag") send(a, msg::reply(code.c_str(), 1));
        else if (code == "aah") send(a, msg::reply("aah", 1004));
        // The codes baf and bac have no branch above, so away from a table they get no answer.
        return;
    }
    if (code == "aam") t->sit(a, m);
    else if (code == "aag") {
        t->leave(a, 0);
        a.tableId = 0;
    } else if (code == "aah") t->start(a);
    else if (code == "baa") t->take(a, m);
    else if (code == "bab") t->throwTile(a, m);
    else if (code == "bae") t->finish(a, m);
    else if (code == "bad") t->goDouble(a);
    else if (code == "bag") t->showIndicator(a, m);
    else if (code == "baf") t->idleCheck(a);
    else if (code == "bac") t->chat(a, m);
}

// ---- Store: the desktop stand-ins' proofs ----

void World::createOrder(Session& s, Account& a, const Json& m) {
    // Stores which account and product an order id belongs to; creditOrder later compares both. An
    // id already used is refused, whoever used it.
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    if (!order || order->empty() || order->size() > 64 || !product || packChips(*product) == 0 ||
        orders_.contains(*order)) {
        s.send(msg::reply("pua", 1));
        return;
    }
    orders_[*order] = {a.uid, *product};
    Json r = msg::reply("pua", 0);
    r["oId"] = *order;
    r["pId"] = *product;
    s.send(r);
}

// Pays an order out once, and only to the account and for the product it was created with. The
// order stays in orders_ afterwards, so its id cannot be created again and credited a second time.
bool World::creditOrder(Account& a, const std::string& orderId, const std::string& productId) {
    auto it = orders_.find(orderId);
    if (it == orders_.end() || it->second.first != a.uid || it->second.second != productId ||
        credited_.contains(orderId))
        return false;
    credited_.insert(orderId);
    a.chips += packChips(productId);
    a.maxChips = std::max(a.maxChips, a.chips);
    log(a.uid + " bought " + productId);
    return true;
}

void World::verifyIos(Session& s, Account& a, const Json& m) {
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    const auto receipt = msg::text(m, "rec");
    const auto trans = msg::text(m, "transId");
    // The desktop App Store's proof: receipt "desktop-receipt-" + its transaction id "desktop-N".
    const bool proof = trans && trans->rfind("desktop-", 0) == 0 && receipt && *receipt == "desktop-receipt-" + *trans;
    // creditOrder changes chips, so it stands last: the earlier tests must hold before it runs,
    // and they also guard the two dereferences.
    const bool ok = proof && order && product && creditOrder(a, *order, *product);
    Json r = msg::reply("pue", ok ? 0 : 1);
    // The transaction id goes back on failure too, so the client can match the answer to its
    // purchase.
    r["transId"] = trans.value_or("");
    s.send(r);
}

void World::verifyAndroid(Session& s, Account& a, const Json& m) {
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    const auto sig = msg::text(m, "sig");
    const auto data = msg::text(m, "sd");
    // The desktop Google Play's proof: the purchase data names the product, signed "desktop-signature".
    bool proof = sig && *sig == "desktop-signature" && data && product;
    if (proof) {
        // Parsed with exceptions off: broken text gives a discarded value, which is not an object
        // and so fails the next test.
        const Json sd = Json::parse(*data, nullptr, false);
        proof = sd.is_object() && msg::text(sd, "productId") == *product;
    }
    const bool ok = proof && order && creditOrder(a, *order, *product);
    s.send(msg::reply("pud", ok ? 0 : 1));
}

}  // namespace okey::devserver
