// A table's seats, watchers and owner; the hand itself is in TableHand.cpp.
#include "Table.h"

#include <algorithm>

#include "World.h"

namespace okey::devserver {

Table::Table(World& world, int id, int roomId, TableOptions options)
    : world_(world),
      id_(id),
      roomId_(roomId),
      options_(std::move(options)),
      turnTimer_(world.io()),
      botTimer_(world.io()),
      startTimer_(world.io()),
      fillTimer_(world.io()) {
    botsFinish_ = world.config().botsFinish;
}

Table::~Table() = default;

// Accounts are matched by address. The -1 also stands for a watcher, so callers that need to tell
// a watcher from a stranger search spectators_ as well.
int Table::seatOf(const Account& a) const {
    for (int s = 0; s < SEATS; ++s)
        if (seats_[static_cast<std::size_t>(s)] == &a) return s;
    return -1;
}

int Table::seatedCount() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](auto* a) { return a != nullptr; }));
}

// A watcher counts, a seated bot does not. leave shuts the table down on this answer, and
// scheduleFill brings in no bots without it.
bool Table::hasPeople() const {
    return !spectators_.empty() || std::any_of(seats_.begin(), seats_.end(), [](auto* a) { return a && !a->bot; });
}

int Table::firstFreeSeat() const {
    for (int s = 0; s < SEATS; ++s)
        if (!seats_[static_cast<std::size_t>(s)]) return s;
    return -1;
}

// Goes round the table and tries the starting seat last, so a lone player gets its own seat back.
// With seats 0 and 2 taken, 0 leads to 2 and 2 wraps to 0.
int Table::nextSeat(int from) const {
    for (int k = 1; k <= SEATS; ++k) {
        const int s = (from + k) % SEATS;
        if (seats_[static_cast<std::size_t>(s)]) return s;
    }
    return from;
}

int Table::prevSeat(int from) const {
    for (int k = 1; k <= SEATS; ++k) {
        // SEATS is added because % keeps a negative sign in C++, and a negative result would be a
        // bad index.
        const int s = (from - k + SEATS) % SEATS;
        if (seats_[static_cast<std::size_t>(s)]) return s;
    }
    return from;
}

// Seat -1 marks a watcher; the seat test must stay ahead of the lookup in doubled, which has no
// entry for it.
Json Table::record(const Account& a, int seat) const {
    const bool doubled = hand_ && seat >= 0 && hand_->doubled[static_cast<std::size_t>(seat)];
    return {{"uid", a.uid},     {"name", a.name},     {"pos", seat},
            {"chips", a.chips}, {"status", a.status}, {"double", doubled}};
}

Json Table::players() const {
    Json list = Json::array();
    for (int s = 0; s < SEATS; ++s)
        if (const Account* a = seats_[static_cast<std::size_t>(s)]) list.push_back(record(*a, s));
    return list;
}

Json Table::spectators() const {
    Json list = Json::array();
    for (const Account* a : spectators_) list.push_back(record(*a, -1));
    return list;
}

Json Table::listRecord() const {
    return {{"id", id_},
            {"name", options_.name},
            {"gameCost", options_.gameCost},
            {"isQuick", options_.isQuick},
            {"userCount", seatedCount()},
            {"isActive", hand_.has_value()}};
}

void Table::toAll(const Json& m) const {
    for (const Account* a : seats_)
        if (a) world_.send(*a, m);
    for (const Account* a : spectators_) world_.send(*a, m);
}

void Table::toOthers(const Account& except, const Json& m) const {
    for (const Account* a : seats_)
        if (a && a != &except) world_.send(*a, m);
    for (const Account* a : spectators_)
        if (a != &except) world_.send(*a, m);
}

void Table::after(asio::steady_timer& timer, double seconds, void (Table::*then)()) {
    // Setting a new expiry cancels the wait before it, so a timer has one pending call at most;
    // 1.5 seconds becomes 1,500,000 microseconds.
    timer.expires_after(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6)));
    // The weak pointer lets a removed table go while a wait is pending. A handler already queued
    // still runs after a cancel, so the methods called this way test the table's state again.
    timer.async_wait([self = weak_from_this(), then](std::error_code ec) {
        if (ec) return;
        if (auto t = self.lock()) (t.get()->*then)();
    });
}

// ---- Seats ----

void Table::create(Account& owner) {
    seats_[0] = &owner;
    ownerSeat_ = 0;
    // tableId names this table for as long as the account is in seats_ or spectators_; joining,
    // filling and leaving keep the two in step.
    owner.tableId = id_;
    owner.lostSeat = false;
    Json r = msg::reply("aae", 0);
    r["gameId"] = id_;
    r["gameCost"] = options_.gameCost;
    r["riskAmount"] = options_.riskAmount;
    r["isQuick"] = options_.isQuick;
    r["isPeered"] = false;
    r["isSecure"] = options_.isSecure;
    r["turnCount"] = options_.turnCount;
    r["currentTurn"] = 0;
    r["isGostergeli"] = options_.isGostergeli;
    r["roomId"] = roomId_;
    r["self"] = {{"played", owner.played},
                 {"friendCount", 0},
                 {"maxChips", std::max(owner.maxChips, owner.chips)},
                 {"maxChipsWon", 0},
                 {"cityId", -1}};
    world_.send(owner, r);
    world_.log(owner.uid + " opened table " + std::to_string(id_));
    scheduleFill();
}

// An account already here gets the whole reply again but is neither added nor announced twice. A
// seat in pos is used as an index unchecked, so it must lie in 0 to SEATS - 1.
void Table::join(Account& a, std::optional<int> pos, bool autoSit) {
    const bool here = seatOf(a) >= 0 || std::find(spectators_.begin(), spectators_.end(), &a) != spectators_.end();
    int seat = seatOf(a);
    if (!here) {
        // During a hand nobody is seated: seat stays -1 and the newcomer watches.
        if (autoSit && !hand_) {
            seat = pos && !seats_[static_cast<std::size_t>(*pos)] ? *pos : firstFreeSeat();
            // Watching needs no chips, so this applies once a seat is found. It returns before
            // tableId or the seats change.
            if (seat >= 0 && a.chips < options_.gameCost) {
                world_.send(a, msg::reply("aac", 1002));
                return;
            }
        }
        a.tableId = id_;
        a.lostSeat = false;
        if (seat >= 0) {
            seats_[static_cast<std::size_t>(seat)] = &a;
            // Ownership moves to the newcomer when no seat owns the table or the owning seat is
            // empty.
            if (ownerSeat_ < 0 || !seats_[static_cast<std::size_t>(ownerSeat_)]) ownerSeat_ = seat;
        } else {
            spectators_.push_back(&a);
        }
    }
    Json r = msg::reply("aac", 0);
    r["roomId"] = roomId_;
    r["gameId"] = id_;
    r["gameCost"] = options_.gameCost;
    r["riskAmount"] = options_.riskAmount;
    r["ownerPos"] = ownerSeat_;
    r["pos"] = seat;
    r["players"] = players();
    r["spectators"] = spectators();
    r["isQuick"] = options_.isQuick;
    r["isPeered"] = false;
    r["isSecure"] = options_.isSecure;
    r["turnCount"] = options_.turnCount;
    // Here this is the number of the hand in the series, while restoreFields uses the same key for
    // the seat whose turn it is.
    r["currentTurn"] = handNumber_;
    r["isGostergeli"] = options_.isGostergeli;
    r["gameActive"] = hand_.has_value();
    r["gosterge"] = hand_ ? hand_->indicator.id : 0;
    r["pileCount"] = hand_ ? static_cast<int>(hand_->deck.size()) : 0;
    world_.send(a, r);
    // The newcomer is already in the player or watcher list of its own reply, so the others alone
    // are told.
    if (!here) toOthers(a, Json{{"k", seat >= 0 ? "cad" : "caa"}, {"player", record(a, seat)}});
    scheduleFill();
    scheduleStart();
}

// Turns a watcher into a player. The first failing test picks the code: already seated, not at
// this table, hand in progress, seat missing or taken, too few chips.
void Table::sit(Account& a, const Json& m) {
    const auto pos = msg::integer(m, "pos");
    const bool watching = std::find(spectators_.begin(), spectators_.end(), &a) != spectators_.end();
    int code = 0;
    if (seatOf(a) >= 0) code = 1002;
    else if (!watching) code = 1;
    else if (hand_) code = 1003;
    else if (!pos || *pos < 0 || *pos >= SEATS || seats_[static_cast<std::size_t>(*pos)]) code = 1001;
    else if (a.chips < options_.gameCost) code = 1006;
    if (code) {
        world_.send(a, msg::reply("aam", code));
        return;
    }
    const int seat = static_cast<int>(*pos);
    // Taken off the watchers as it sits down; in both lists it would get broadcasts twice.
    std::erase(spectators_, &a);
    seats_[static_cast<std::size_t>(seat)] = &a;
    if (ownerSeat_ < 0 || !seats_[static_cast<std::size_t>(ownerSeat_)]) ownerSeat_ = seat;
    Json r = msg::reply("aam", 0);
    r["roomId"] = roomId_;
    r["pos"] = seat;
    r["owner"] = ownerSeat_ == seat;
    r["me"] = record(a, seat);
    world_.send(a, r);
    toOthers(a, Json{{"k", "cad"}, {"player", record(a, seat)}});
    scheduleFill();
    scheduleStart();
}

void Table::removeFromTable(Account& a) {
    if (const int s = seatOf(a); s >= 0) seats_[static_cast<std::size_t>(s)] = nullptr;
    std::erase(spectators_, &a);
    a.tableId = 0;
    if (a.keepTimer) a.keepTimer->cancel();
}

// Prefers a person to a bot whatever the seat order: with a bot in seat 0 and a person in seat 2,
// seat 2 owns the table. With nobody seated it stays -1.
void Table::pickOwner() {
    ownerSeat_ = -1;
    for (int s = 0; s < SEATS && ownerSeat_ < 0; ++s)
        if (seats_[static_cast<std::size_t>(s)] && !seats_[static_cast<std::size_t>(s)]->bot) ownerSeat_ = s;
    for (int s = 0; s < SEATS && ownerSeat_ < 0; ++s)
        if (seats_[static_cast<std::size_t>(s)]) ownerSeat_ = s;
}

// A result of 0 or more is sent back to the account as the "aag" code; a negative one leaves
// without a reply, as for a dropped connection.
void Table::leave(Account& a, int result) {
    const int seat = seatOf(a);
    const bool watching = std::find(spectators_.begin(), spectators_.end(), &a) != spectators_.end();
    if (seat < 0 && !watching) {
        if (result >= 0) world_.send(a, msg::reply("aag", 1001));
        return;
    }
    // A player who leaves on its turn has that turn played first, so everyone agrees whose
    // turn comes next.
    if (seat >= 0 && hand_ && hand_->turn == seat) {
        note(who(seat) + " left on its turn; the server plays it");
        playIdleTurn();
    }
    // Comes before pickOwner, which could otherwise choose the leaver again, and before the "cab"
    // broadcast, which is for those who remain.
    removeFromTable(a);
    if (result >= 0) world_.send(a, msg::reply("aag", result));
    if (seat >= 0) {
        if (ownerSeat_ == seat) pickOwner();
        if (hand_) {
            // Its tiles and stake stay out of play; a hand of one is over for the one left, who
            // takes the pot (the clients end the hand themselves when left alone).
            hand_->tiles[static_cast<std::size_t>(seat)].clear();
            if (seatedCount() < 2) {
                // At most one seat is taken here, so the pot is paid once.
                for (Account* p : seats_)
                    if (p) {
                        p->chips += hand_->pot;
                        note("hand " + hand_->uid + " ended: " + p->name + " is left alone and takes the pot");
                        note("chips: " + p->name + " " + signedChips(hand_->pot));
                    }
                hand_.reset();
                turnTimer_.cancel();
                botTimer_.cancel();
            }
        }
    }
    // The local seat hides the method of that name, hence this->. The owner is null when no seat
    // is taken, and its uid is then sent empty.
    const Account* owner = this->seat(ownerSeat_);
    toAll(Json{{"k", "cab"}, {"pos", seat}, {"ownerUid", owner ? owner->uid : ""}, {"uid", a.uid}});
    world_.log(a.name + " (" + a.uid + ") left table " + std::to_string(id_));
    if (!hasPeople()) {
        turnTimer_.cancel();
        botTimer_.cancel();
        startTimer_.cancel();
        fillTimer_.cancel();
        // Reached when the last person leaves two or more bots in a hand, as a single one left has
        // already taken the pot above. The stakes are paid back before the hand is reset.
        if (hand_) {
            // Nobody is left to finish it: the stakes go back as after an empty deck.
            note("hand " + hand_->uid + " abandoned: no winner");
            if (options_.gameCost > 0) note("chips: stakes returned, " + payStakesBack());
        }
        hand_.reset();
        world_.removeTableLater(id_);
        return;
    }
    scheduleFill();
    scheduleStart();
}

// The owner can start with two seated, anyone else seated only at a full table. A secure table
// refuses three.
void Table::start(Account& a) {
    const int seat = seatOf(a);
    int code = 0;
    if (hand_) code = 0;  // already dealt (every client of a full table asks at its countdown's end)
    else if (seat < 0 || (seat != ownerSeat_ && seatedCount() < SEATS)) code = 1001;
    else if (seatedCount() < 2) code = 1002;
    else if (options_.isSecure && seatedCount() == 3) code = 1005;
    // The answer goes out before deal, so the client has it ahead of what the deal sends.
    world_.send(a, msg::reply("aah", code));
    if (code == 0 && !hand_) deal();
}

// Keeps a seat for a player in a hand; a watcher, or a player between hands, leaves at once.
void Table::dropped(Account& a) {
    const int seat = seatOf(a);
    if (seat < 0 || !hand_) {
        leave(a, -1);
        return;
    }
    world_.log(a.uid + " dropped in a hand at table " + std::to_string(id_) + "; seat kept");
    if (!a.keepTimer) a.keepTimer = std::make_unique<asio::steady_timer>(world_.io());
    a.keepTimer->expires_after(std::chrono::microseconds(static_cast<std::int64_t>(world_.config().keep * 1e6)));
    a.keepTimer->async_wait([&world = world_, &a, id = id_](std::error_code ec) {
        // A session means the player came back, and another tableId that it has moved on; either
        // way there is no seat to give up.
        if (ec || a.session || a.tableId != id) return;
        if (Table* t = world.table(id)) {
            // Read before leave, which may end the hand. The flag makes the next reconnect answer
            // 1002; if the hand is already over it stays false.
            a.lostSeat = t->hand().has_value();
            t->leave(a, -1);
        }
    });
}

void Table::returned(Account& a) {
    if (const int s = seatOf(a); s >= 0 && hand_) hand_->idleTurns[static_cast<std::size_t>(s)] = 0;
}

Json Table::restoreFields(const Account& a) const {
    const int seat = seatOf(a);
    Json r;
    r["inGame"] = true;
    r["gameId"] = id_;
    r["uGameId"] = hand_ ? hand_->uid : "";
    r["players"] = players();
    r["spectators"] = spectators();
    r["ownerPos"] = ownerSeat_;
    r["myPos"] = seat;
    r["active"] = hand_.has_value();
    // A watcher has no tiles of its own and gets an empty list, as does a player between hands.
    r["myHand"] = hand_ && seat >= 0 ? Json(hand_->tiles[static_cast<std::size_t>(seat)]) : Json::array();
    r["isDouble"] = hand_ && seat >= 0 && hand_->doubled[static_cast<std::size_t>(seat)];
    r["pileCount"] = hand_ ? static_cast<int>(hand_->deck.size()) : 0;
    r["currentTurn"] = hand_ ? hand_->turn : -1;
    // Cut to a whole number and never negative: 7.8 left gives 7, and a turn past its end gives 0.
    r["timeLeft"] = hand_ ? std::max(0, static_cast<int>(hand_->turnEnds - world_.now())) : 0;
    Json ground = Json::array();
    // One entry per seat, empty seats included, so the position in the list is the seat number.
    for (int s = 0; s < SEATS; ++s)
        ground.push_back(hand_ ? Json(hand_->ground[static_cast<std::size_t>(s)]) : Json::array());
    r["ground"] = ground;
    r["gosterge"] = hand_ ? hand_->indicator.id : -1;
    return r;
}

// ---- Filling and starting ----

void Table::scheduleFill() {
    const int bots = static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](auto* a) { return a && a->bot; }));
    if (hand_ || firstFreeSeat() < 0 || bots >= world_.config().bots || !hasPeople()) {
        fillTimer_.cancel();
        return;
    }
    after(fillTimer_, world_.config().fill, &Table::fillWithBots);
}

void Table::fillWithBots() {
    if (hand_ || !hasPeople()) return;
    auto bots = [&] { return std::count_if(seats_.begin(), seats_.end(), [](auto* a) { return a && a->bot; }); };
    // Stops at a full table or at the configured number of bots, counting those already seated:
    // with a limit of 2 and one bot present, one more sits down.
    while (firstFreeSeat() >= 0 && bots() < world_.config().bots) {
        const int seat = firstFreeSeat();
        Account& b = world_.botAccount();
        b.tableId = id_;
        seats_[static_cast<std::size_t>(seat)] = &b;
        toOthers(b, Json{{"k", "cad"}, {"player", record(b, seat)}});
    }
    scheduleStart();
}

// Arms the automatic start for a full table, a bot owner or a series under way; otherwise the
// table waits for its owner's start. With turnCount 3, handNumber_ 1 and 2 continue the series, 0
// and 3 do not.
void Table::scheduleStart() {
    const int seated = seatedCount();
    const Account* owner = this->seat(ownerSeat_);
    const bool series = options_.turnCount > 0 && handNumber_ > 0 && handNumber_ < options_.turnCount;
    if (hand_ || seated < 2 || !(seated == SEATS || (owner && owner->bot) || series)) {
        startTimer_.cancel();
        return;
    }
    after(startTimer_, handNumber_ > 0 ? world_.config().next : world_.config().start, &Table::autoStart);
}

// Seats may have changed while the timer ran, so the conditions are tested again. A secure table
// with three seated is not dealt, matching code 1005 in start.
void Table::autoStart() {
    if (hand_ || seatedCount() < 2 || (options_.isSecure && seatedCount() == 3)) return;
    deal();
}

}  // namespace okey::devserver
