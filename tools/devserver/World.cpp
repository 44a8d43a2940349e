/*
 * Owns the accounts, tables and connections of one server run and carries each client message to
 * the code that answers it. A message enters at onMessage, which finds its route by code and hands
 * it to a service or to the table the account is at. Answers leave through send, which also brings
 * the ranking and the friend status up to date. Accounts stay in the map until the world ends, so
 * sessions and the idle bot list can hold plain pointers to them. Sessions and tables come and go,
 * and their removal is put off to a later turn of the io loop where they might still be running.
 */
#include "World.h"

#include <algorithm>
#include <cstdio>

#include "GiftService.h"
#include "LobbyService.h"
#include "Ranking.h"
#include "Routes.h"
#include "Session.h"
#include "SignInService.h"
#include "SocialService.h"
#include "StoreService.h"
#include "Table.h"

namespace okey::devserver {

namespace {

// firstRoom returns element 0, so the order matters here as well as the ids.
constexpr Room ROOMS[] = {
    {1, "Acemi", 0, 50, 1000},
    {2, "Usta", 10000, 500, 10000},
    {3, "Uzman", 100000, 5000, 100000},
};

constexpr const char* BOT_NAMES[] = {"Ayşe", "Mehmet", "Elif", "Mustafa", "Zeynep", "Emre",
                                     "Şule", "Burak",  "Gül",  "Oğuz",    "İpek",   "Çağan"};

// Unknown codes are logged once each, up to this many different ones.
constexpr std::size_t MAX_UNKNOWN_LOGGED = 64;

// Names and ids come from clients: no control character reaches the log as it is.
void writeLine(const std::string& line) {
    std::string clean = line;
    // The cast keeps UTF-8 names whole: where char is signed, bytes from 0x80 up would be negative
    // and pass for control characters.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    // One write per line, and no stream state to trip over when the process is out of descriptors.
    clean = "kestrova-server: " + clean + "\n";
    std::fwrite(clean.data(), 1, clean.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

// Members are built in the order World.h declares them, so the empty account, session and table
// maps exist before a service receives *this, and outlive the services at the end.
World::World(asio::io_context& io, Config config)
    : io_(io),
      config_(std::move(config)),
      ranking_(std::make_unique<Ranking>()),
      signIn_(std::make_unique<SignInService>(*this)),
      lobby_(std::make_unique<LobbyService>(*this)),
      social_(std::make_unique<SocialService>(*this)),
      gifts_(std::make_unique<GiftService>(*this)),
      store_(std::make_unique<StoreService>(*this)) {}

// Defined here because the unique_ptr members need the complete service types, which World.h only
// forward-declares.
World::~World() = default;

void World::log(const std::string& line) const {
    if (!config_.quiet) writeLine(line);
}

void World::logError(const std::string& line) const { writeLine("error: " + line); }

double World::now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(); }

void World::addSession(const std::shared_ptr<Session>& session) {
    sessions_.insert(session);
    session->start();
}

void World::closeAll() {
    // onClosed erases from sessions_, so the loop walks a copy, which also keeps each session
    // alive until it ends.
    auto all = sessions_;
    for (auto& s : all) s->close("");
    // Each pointer is emptied while its entry still stands, so a lookup during a table's teardown
    // gets null instead of a map half cleared.
    for (auto& [id, t] : tables_) t.reset();
    tables_.clear();
}

void World::dropConnections() {
    auto all = sessions_;
    for (auto& s : all) s->close("dropped on request");
}

void World::send(const Account& to, const Json& message) const {
    if (to.session) to.session->send(message);
    noteChanges(to);
}

void World::sendToTable(int tableId, const Json& message, const Account* except) const {
    // Walking connections instead of seats reaches watchers too and passes over bots, which have
    // no session.
    for (const auto& s : sessions_)
        if (s->account && s->account != except && s->account->tableId == tableId) send(*s->account, message);
}

void World::noteChanges(const Account& a) const {
    if (a.bot) return;
    auto& self = const_cast<Account&>(a);  // the world owns every account; Table hands them out const
    ranking_->update(self);
    social_->noteStatus(self);
}

Account* World::account(const std::string& uid) {
    auto it = accounts_.find(uid);
    return it == accounts_.end() ? nullptr : it->second.get();
}

// The uid must be new: assigning over an existing entry would destroy an account others may point
// to. The reference returned survives later insertions, since the map holds only a pointer to the
// account.
Account& World::newAccount(const std::string& uid) {
    auto a = std::make_unique<Account>();
    a->uid = uid;
    a->maxChips = a->chips;
    Account& ref = *a;
    accounts_[uid] = std::move(a);
    ranking_->update(ref);
    return ref;
}

int World::onlineCount() const {
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(),
                                          [](const auto& e) { return !e.second->bot && e.second->session; }));
}

Table* World::table(int id) {
    auto it = tables_.find(id);
    return it == tables_.end() ? nullptr : it->second.get();
}

const Room* World::room(int id) {
    for (const auto& r : ROOMS)
        if (r.id == id) return &r;
    return nullptr;
}

const Room& World::firstRoom() { return ROOMS[0]; }

double World::packChips(const std::string& productId) { return StoreService::packChips(productId); }

Account& World::botAccount() {
    if (!idleBots_.empty()) {
        Account* b = idleBots_.back();
        idleBots_.pop_back();
        return *b;
    }
    const int n = nextBot_++;
    auto a = std::make_unique<Account>();
    a->uid = "bot-" + std::to_string(n);
    // Names repeat after twelve: bot 13 takes index 12 % 12 = 0 again, and only its uid differs.
    a->name = std::string(BOT_NAMES[(n - 1) % std::size(BOT_NAMES)]) + " Bot";  // shown as "Ayşe B."
    a->bot = true;
    a->chips = 1'000'000;
    Account& ref = *a;
    accounts_[a->uid] = std::move(a);
    return ref;
}

void World::releaseBot(Account& bot) {
    bot.tableId = 0;
    // A bot back with 99,999 chips is refilled to 1,000,000; one with 100,000 keeps what it has.
    if (bot.chips < 100'000) bot.chips = 1'000'000;
    idleBots_.push_back(&bot);
}

void World::removeTableLater(int tableId) {
    // Posted so that a table can ask for its own removal without being destroyed inside its own
    // call. The id is looked up again because by then someone may have joined, or an earlier
    // request may have erased it.
    asio::post(io_, [this, tableId] {
        auto it = tables_.find(tableId);
        if (it == tables_.end() || it->second->hasPeople()) return;
        for (int s = 0; s < SEATS; ++s)
            if (Account* b = it->second->seat(s); b && b->bot) releaseBot(*b);
        log("table " + std::to_string(tableId) + " closed");
        tables_.erase(it);
    });
}

Table& World::newTable(Account& owner, int roomId, const Json& m) {
    TableOptions o;
    o.name = msg::cutUtf8(msg::text(m, "name").value_or(owner.name), 64);
    o.gameCost = msg::number(m, "gameCost").value_or(0);
    o.riskAmount = msg::number(m, "riskAmount").value_or(0);
    o.isQuick = msg::flag(m, "isQuick");
    o.isSecure = msg::flag(m, "isSecure");
    o.isGostergeli = msg::flag(m, "gos");
    // Clamped at 64 bits before narrowing: 4294967301 becomes 100, where a plain cast would give
    // 5.
    o.turnCount = static_cast<int>(std::clamp<std::int64_t>(msg::integer(m, "tc").value_or(0), 0, 100));
    const int id = nextTableId_++;
    auto t = std::make_shared<Table>(*this, id, roomId, o);
    tables_[id] = t;
    return *t;
}

void World::leaveTable(Account& a) {
    if (Table* t = table(a.tableId)) t->leave(a, -1);
    // Cleared after leave, which still sees the old id.
    a.tableId = 0;
}

// ---- Messages ----

void World::onMessage(Session& s, const Json& m) {
    const auto code = msg::text(m, "k");
    if (!code) {
        log("client " + std::to_string(s.id()) + ": message without a code ignored");
        return;
    }
    const Route* route = findRoute(*code);
    if (!route) {
        // Codes are compared by their first 16 bytes at most, so long ones that differ only later
        // count as one.
        if (unknownCodes_.size() < MAX_UNKNOWN_LOGGED && unknownCodes_.insert(msg::cutUtf8(*code, 16)).second)
            log("client " + std::to_string(s.id()) + ": unknown code " + Json(msg::cutUtf8(*code, 16)).dump() +
                " ignored (logged once)");
        return;
    }
    // A route without serve must be marked signedIn, because the table branch below reads
    // s.account unchecked.
    if (route->signedIn && !s.account) {
        if (*code != "xxx") log("client " + std::to_string(s.id()) + ": " + *code + " before signing in ignored");
        return;
    }
    if (route->serve) {
        route->serve(*this, s, m);
    } else if (Table* t = table(s.account->tableId)) {
        route->play(*t, *s.account, m);
    } else if (route->notAtTable >= 0) {
        // Not at a table: the replies the client knows for "nothing to act on".
        send(*s.account, msg::reply(code->c_str(), route->notAtTable));
    }
    if (s.account) noteChanges(*s.account);
}

void World::onClosed(Session& s) {
    if (Account* a = s.account) {
        s.account = nullptr;
        // After a reconnect the account may already belong to a newer session; the old one closing
        // must then not drop the player.
        if (a->session == &s) {
            // Cleared before dropped, so whatever the table sends meanwhile skips the closed
            // connection.
            a->session = nullptr;
            if (Table* t = table(a->tableId)) t->dropped(*a);
            noteChanges(*a);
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

}  // namespace okey::devserver
