// The hand on a table: the deal, takes, throws, finishes, double, the indicator, idle turns
// played by the server, the end and the chips, and the bots' moves.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Table.h"
#include "World.h"

namespace okey::devserver {

namespace {

// Reads the "hand" field as a list of tile id lists. One bad element makes the result nullopt, so
// finish gets the whole layout or none of it. An empty outer list passes and is left for
// checkFinish to judge. Both caps of 15 match the largest hand, 14 tiles plus the one taken.
std::optional<Groups> groupsOf(const Json& m) {
    const Json* hand = msg::field(m, "hand");
    if (!hand || !hand->is_array() || hand->size() > 15) return std::nullopt;
    Groups out;
    for (const Json& g : *hand) {
        if (!g.is_array() || g.size() > 15) return std::nullopt;
        std::vector<int> ids;
        for (const Json& v : g) {
            // The value is wrapped in a one-field object because msg::integer looks numbers up by
            // field name.
            const auto id = msg::integer(Json{{"v", v}}, "v");
            if (!id || !isTileId(*id)) return std::nullopt;
            ids.push_back(static_cast<int>(*id));
        }
        out.push_back(std::move(ids));
    }
    return out;
}

// Chips as the log shows them: whole numbers plainly, others with two decimals.
std::string chipsText(double v) {
    char buf[48];
    // 300 gives "300" and -12.5 gives "-12.50". From 1e15 on, whole numbers take the two-decimal
    // form too; snprintf cuts what doesn't fit in the buffer.
    if (std::abs(v) < 1e15 && v == std::floor(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// The minus of a negative amount comes from chipsText, so a sign is added here just for zero and
// above: 0 reads "+0".
std::string Table::signedChips(double v) { return (v >= 0 ? "+" : "") + chipsText(v); }

void Table::note(const std::string& line) const { world_.log("table " + std::to_string(id_) + ": " + line); }

// A seat emptied during the hand still gets its player's name through the dealt list. With no
// account in either place the result is just "(seat 2)".
std::string Table::who(int s) const {
    const Account* a = seat(s);
    if (!a && hand_ && s >= 0 && s < SEATS) a = hand_->dealt[static_cast<std::size_t>(s)];
    return (a ? a->name + " " : std::string()) + "(seat " + std::to_string(s) + ")";
}

// Counts the players dealt in, not those seated now, so the number holds when somebody leaves
// during the hand.
int Table::stakesInPot() const {
    if (!hand_) return 0;
    return static_cast<int>(std::count_if(hand_->dealt.begin(), hand_->dealt.end(), [](auto* a) { return a; }));
}

double Table::turnSeconds() const {
    if (world_.config().turn > 0) return world_.config().turn;
    return options_.isQuick ? 10 : 25;
}

// Starts a hand if none is running and at least two can play. Stakes leave the accounts here and
// sit in the pot until finish pays them out or payStakesBack returns them.
void Table::deal() {
    // Who cannot pay the stake goes back to the room.
    for (int s = 0; s < SEATS; ++s)
        if (Account* a = seats_[static_cast<std::size_t>(s)]; a && !a->bot && a->chips < options_.gameCost)
            leave(*a, 2);
    // Checked after the loop above, since removing players who can't pay may leave fewer than two.
    if (hand_ || seatedCount() < 2) return;
    startTimer_.cancel();
    fillTimer_.cancel();

    // The owner deals first; then the turn to start goes round.
    const int starter =
        lastStarter_ < 0 ? (seat(ownerSeat_) ? ownerSeat_ : nextSeat(SEATS - 1)) : nextSeat(lastStarter_);
    // Occupied seats in playing order from the starter, wrapping past the last seat to 0. dealHand
    // gives the first one listed 15 tiles, so the starter must lead.
    std::vector<int> order;
    for (int k = 0; k < SEATS; ++k)
        if (seats_[static_cast<std::size_t>((starter + k) % SEATS)]) order.push_back((starter + k) % SEATS);

    ++handNumber_;
    lastStarter_ = starter;
    // The shuffle depends just on the configured seed, the table id and the hand number, so the
    // same three give the same deal again for the same seating order.
    Deal d = dealHand(handSeed(world_.config().seed, id_, handNumber_), order);
    Hand h;
    h.uid = "h" + std::to_string(id_) + "-" + std::to_string(handNumber_);
    h.indicator = d.indicator;
    h.tiles = std::move(d.hands);
    h.deck = std::move(d.deck);
    h.starter = starter;
    std::string names;
    for (int s : order) {
        Account* a = seats_[static_cast<std::size_t>(s)];
        a->chips -= options_.gameCost;
        h.pot += options_.gameCost;
        // Remembered apart from seats_, so a player who leaves during the hand still counts for
        // the pot, the risk and a refund.
        h.dealt[static_cast<std::size_t>(s)] = a;
        names += (names.empty() ? "" : ", ") + a->name;
    }
    // The hand must be in place before the notes and startTurn below, which read hand_.
    hand_ = std::move(h);
    note("hand " + hand_->uid + " dealt to " + names + "; indicator " + tileName(hand_->indicator.id) + ", okey " +
         tileName(hand_->indicator.okeyFace) + "; " + who(starter) + " starts");
    if (options_.gameCost > 0)
        note("chips: each player " + signedChips(-options_.gameCost) + " into the pot, now " + chipsText(hand_->pot));

    Json cac = {{"k", "cac"},
                {"starterPos", starter},
                {"gosterge", hand_->indicator.id},
                {"deck", Json::array()},
                {"turnCount", options_.turnCount},
                {"currentTurn", handNumber_},
                {"uGameId", hand_->uid}};
    for (int s = 0; s < SEATS; ++s)
        if (const Account* a = seats_[static_cast<std::size_t>(s)]) {
            // One message is reused with its deck replaced per recipient, so each player receives
            // just their own tiles.
            cac["deck"] = hand_->tiles[static_cast<std::size_t>(s)];
            world_.send(*a, cac);
        }
    // Cleared again, or the spectators would receive the tiles of the last seat served.
    cac["deck"] = Json::array();
    for (const Account* a : spectators_) world_.send(*a, cac);
    startTurn(starter);
}

// Opens the turn of seat s and sets its timers; needs a running hand. Both deal and doThrow pass
// control on through here.
void Table::startTurn(int s) {
    Hand& h = *hand_;
    h.turn = s;
    // The starter was dealt 15 tiles and so counts as having taken: it must throw or finish first.
    // Other seats begin with 14 and must take.
    h.taken = h.tiles[static_cast<std::size_t>(s)].size() == 15;
    // The first turn of a hand has ten seconds more, as the clients count it; a turn time set
    // for the run holds for every turn.
    const bool first = s == h.starter && !h.moved[static_cast<std::size_t>(s)];
    // A quick table's first turn is 10 + 10 = 20 seconds, and the timer below fires at 21. With a
    // configured turn of 2 there is no extra, and the timer fires at 2.2.
    const double seconds = turnSeconds() + (first && world_.config().turn <= 0 ? 10 : 0);
    h.turnEnds = world_.now() + seconds;
    after(turnTimer_, seconds + std::min(1.0, seconds / 10), &Table::turnTimeUp);  // grace for the network
    // For a person the bot timer is stopped, so a move scheduled for an earlier bot turn does not
    // run during this one.
    if (const Account* a = seat(s); a && a->bot) after(botTimer_, world_.config().think, &Table::botMove);
    else botTimer_.cancel();
}

// Returns 0 if the take is allowed, otherwise the code for the "baa" reply. The order matters: the
// seat and hand checks come before the lookups that depend on them, and from must be 0 (discards)
// or 1 (deck) before its pile is tested.
int Table::takeCode(const Account& a, std::int64_t from) const {
    const int s = seatOf(a);
    if (s < 0) return 1003;
    if (!hand_) return 1;
    if (hand_->turn != s) return 1001;
    if (hand_->taken || (from != 0 && from != 1)) return 1;
    if (from == 1 && hand_->deck.empty()) return 1002;
    if (from == 0 && (hand_->lastThrower < 0 || hand_->ground[static_cast<std::size_t>(hand_->lastThrower)].empty()))
        return 1002;
    return 0;
}

// Moves the top tile of the chosen pile into the hand and marks the turn as taken. It checks
// nothing: the pile must not be empty, which take ensures through takeCode and playIdleTurn by
// testing the deck.
int Table::doTake(int s, int from) {
    Hand& h = *hand_;
    auto& pile = from == 1 ? h.deck : h.ground[static_cast<std::size_t>(h.lastThrower)];
    const int tile = pile.back();
    pile.pop_back();
    note(who(s) + " took " + tileName(tile) +
         (from == 1 ? " from the deck, " + std::to_string(h.deck.size()) + " left"
                    : " from the discards of " + who(h.lastThrower)));
    h.tiles[static_cast<std::size_t>(s)].push_back(tile);
    h.taken = true;
    h.moved[static_cast<std::size_t>(s)] = true;
    return tile;
}

void Table::take(Account& a, const Json& m) {
    const auto from = msg::integer(m, "from");
    // A missing or non-integer "from" becomes -1, which takeCode refuses. Code 0 therefore means
    // *from holds 0 or 1.
    const int code = takeCode(a, from.value_or(-1));
    if (code) {
        world_.send(a, msg::reply("baa", code));
        return;
    }
    const int s = seatOf(a);
    const int tile = doTake(s, static_cast<int>(*from));
    hand_->idleTurns[static_cast<std::size_t>(s)] = 0;
    Json r = msg::reply("baa", 0);
    r["pileCount"] = static_cast<int>(hand_->deck.size());
    r["from"] = *from;
    // Sent before the token is added, so the others learn the pile and its count but not the tile.
    toOthers(a, r);
    r["token"] = tile;  // only the taker learns the tile
    world_.send(a, r);
    // A bot's turn takes two timer steps: this one brings botMove back to throw or finish with its
    // 15 tiles.
    if (a.bot) after(botTimer_, world_.config().think, &Table::botMove);
}

// Puts the tile on the seat's discards, tells the table and passes the turn on. The caller has
// already removed it from the hand. Result is 0 for a player's own throw and 1004 for one by the
// server. The hand may be gone on return, so references into it must not be used afterwards.
void Table::doThrow(int s, int tile, int result) {
    Hand& h = *hand_;
    h.ground[static_cast<std::size_t>(s)].push_back(tile);
    h.moved[static_cast<std::size_t>(s)] = true;
    // Makes this seat's discards the pile that the next player can take from.
    h.lastThrower = s;
    const int next = nextSeat(s);
    note(who(s) + " threw " + tileName(tile) + (h.indicator.isJoker(tile) ? " (an okey)" : "") +
         (result == 1004 ? ", played by the server" : "") +
         (h.deck.empty() ? "; the deck is empty" : "; " + who(next) + " to play"));
    toAll(Json{{"k", "bab"},
               {"result", result},
               {"pileCount", static_cast<int>(h.deck.size())},
               {"token", tile},
               {"nextPos", next}});
    // The throw after the deck's last tile ends the hand (the clients read a count of 0 so).
    if (h.deck.empty()) endByEmptyDeck();
    else startTurn(next);
}

void Table::throwTile(Account& a, const Json& m) {
    const int s = seatOf(a);
    const auto token = msg::integer(m, "token");
    int code = 0;
    if (!hand_) code = 1002;
    else if (s < 0 || hand_->turn != s) code = 1001;
    else if (!hand_->taken) code = 1;
    else {
        auto& mine = hand_->tiles[static_cast<std::size_t>(s)];
        auto it = token ? std::find(mine.begin(), mine.end(), *token) : mine.end();
        // Tile ids are unique in the deck, two tiles of the same face having different ids, so
        // erasing by id removes exactly the one thrown.
        if (it == mine.end()) code = 1003;
        else mine.erase(it);
    }
    if (code) {
        world_.send(a, msg::reply("bab", code));
        return;
    }
    // An accepted throw, like an accepted take, clears the idle count. playIdleTurn bypasses both
    // methods, so server moves leave it standing.
    hand_->idleTurns[static_cast<std::size_t>(s)] = 0;
    doThrow(s, static_cast<int>(*token), 0);
}

// Completes the turn in one call whichever half is outstanding. Before a take it draws and throws
// that same tile, leaving the player's 14 as they were; after a take it throws the one leastUseful
// picks from the 15.
void Table::playIdleTurn() {
    if (!hand_) return;
    Hand& h = *hand_;
    const int s = h.turn;
    auto& mine = h.tiles[static_cast<std::size_t>(s)];
    if (!h.taken && h.deck.empty()) {
        // Unreachable in play (the throw after the deck's last tile ends the hand); a hand set
        // up so ends the same way, with no winner.
        endByEmptyDeck();
        return;
    }
    if (!h.taken) {
        // Not taken yet: the deck's top is drawn for the player (told as a take) and thrown.
        const int tile = doTake(s, 1);
        Json r = msg::reply("baa", 0);
        r["pileCount"] = static_cast<int>(h.deck.size());
        r["from"] = 1;
        // Split as in take: the drawn tile's identity goes to its owner, the others get the count.
        // The throw that follows shows it to everyone.
        if (Account* a = seat(s)) {
            toOthers(*a, r);
            r["token"] = tile;
            world_.send(*a, r);
        }
        std::erase(mine, tile);
        doThrow(s, tile, 1004);
        return;
    }
    const int tile = leastUseful(mine, h.indicator);
    std::erase(mine, tile);
    doThrow(s, tile, 1004);
}

// Runs from the turn timer or from idleCheck. The seat and account are read first because
// playIdleTurn moves the turn on or ends the hand.
void Table::turnTimeUp() {
    if (!hand_) return;
    const int s = hand_->turn;
    Account* a = seat(s);
    note(who(s) + " let the turn run out; the server plays it");
    playIdleTurn();
    // Three idle turns in a row while connected: off the table.
    if (a && a->session && hand_ && ++hand_->idleTurns[static_cast<std::size_t>(s)] >= 3) leave(*a, 1);
}

// Compares with turnEnds, which leaves out the timer's grace, so a request can end an overdue turn
// slightly before the timer would. It does not matter who asks.
void Table::idleCheck(Account&) {
    if (hand_ && world_.now() >= hand_->turnEnds) turnTimeUp();
}

// Judges the claimed layout and, if it is accepted, settles the chips and ends the hand. A refusal
// changes nothing: the player keeps the turn and may still throw.
void Table::finish(Account& a, const Json& m) {
    const int s = seatOf(a);
    const auto thrown = msg::integer(m, "thrownTile");
    const auto groups = groupsOf(m);
    FinishVerdict v;
    // The tests run from hand to turn to take to request form, so checkFinish is reached just with
    // a running hand, a valid seat and parsed input.
    if (!hand_) v = {FINISH_NO_HAND, false, "no hand is running"};
    else if (s < 0 || hand_->turn != s) v = {FINISH_NOT_YOUR_TURN, false, "not its turn"};
    else if (!hand_->taken) v = {FINISH_NOT_FINISHED, false, "it has not taken a tile"};
    else if (!thrown || !isTileId(*thrown) || !groups) v = {FINISH_NOT_FINISHED, false, "the request is malformed"};
    else
        v = checkFinish(hand_->tiles[static_cast<std::size_t>(s)], static_cast<int>(*thrown), *groups, hand_->indicator,
                        hand_->doubled[static_cast<std::size_t>(s)], hand_->shown[static_cast<std::size_t>(s)]);
    if (v.code) {
        note(a.name + " asked to finish: refused, " + v.why);
        world_.send(a, msg::reply("bae", v.code));
        return;
    }
    Hand& h = *hand_;
    // Every stake dealt in is in the pot, a leaver's too; the clients show the win as
    // playerCount x cost (+ (playerCount - 1) x risk), so both count the players dealt in.
    const int n = stakesInPot();
    // The risk is won with seven pairs or by throwing an okey, and just at tables that set a risk
    // amount.
    const bool riskWon = options_.riskAmount > 0 && (v.pairs || h.indicator.isJoker(static_cast<int>(*thrown)));
    // With four dealt in, a cost of 100 and a risk of 50, the pot is 400 and three losers add 150,
    // so the winner receives 550. Having paid 100 at the deal, the winner is up 450.
    double won = h.pot;
    std::string moves;
    // Walks the players dealt in, so a leaver also gets the hand counted and pays the risk.
    for (Account* p : h.dealt)
        if (p) {
            ++p->played;
            if (riskWon && p != &a) {
                p->chips -= options_.riskAmount;
                won += options_.riskAmount;
                moves += ", " + p->name + " " + signedChips(-options_.riskAmount);
            }
        }
    a.chips += won;
    ++a.won;
    a.maxChips = std::max(a.maxChips, a.chips);
    note(who(s) + " finished hand " + h.uid + (v.pairs ? " with seven pairs" : "") + ", throwing " +
         tileName(static_cast<int>(*thrown)) + ": accepted");
    note("chips: " + a.name + " " + signedChips(won) + (riskWon ? " (pot and risk)" : " (the pot)") + moves);
    // Built after the payout, so winnerChips is the new total.
    const Json end = {{"k", "bae"},
                      {"result", 0},
                      {"hand", *groups},
                      {"double", v.pairs},
                      {"playerCount", n},
                      {"winnerChips", a.chips},
                      {"gameCost", options_.gameCost},
                      {"isDouble", v.pairs},
                      {"riskWon", riskWon},
                      {"thrownTile", *thrown},
                      {"riskAmount", options_.riskAmount}};
    // Destroys the hand; h is invalid from here on.
    endHand();
    toAll(end);
}

// Shared by a win and an empty deck. Cancelling the timers stops this hand's pending moves, and
// resetting hand_ invalidates all references into it. The two schedule calls then prepare the next
// hand.
void Table::endHand() {
    turnTimer_.cancel();
    botTimer_.cancel();
    hand_.reset();
    scheduleFill();
    scheduleStart();
}

// Returns the stakes and describes them for the log. Four stakes of 100 take the pot from 400 to
// 0. The dealt entries stay set, so a second call on the same hand would pay again.
std::string Table::payStakesBack() {
    std::string moves;
    if (!hand_) return moves;
    for (Account* a : hand_->dealt)
        if (a) {
            a->chips += options_.gameCost;
            hand_->pot -= options_.gameCost;
            moves += (moves.empty() ? "" : ", ") + a->name + " " + signedChips(options_.gameCost);
        }
    return moves;
}

void Table::endByEmptyDeck() {
    // Nobody won: every stake goes back to whoever paid it (a leaver's too), and the clients
    // read the end from the last throw's deck count of 0.
    note("hand " + hand_->uid + " ended with the deck empty: no winner");
    for (Account* a : hand_->dealt)
        if (a) ++a->played;
    // The call that builds the text also moves the chips, and it must come before endHand, which
    // discards the list of who paid.
    if (options_.gameCost > 0) note("chips: stakes returned, " + payStakesBack());
    endHand();
}

// Allowed for a seated player at any point of the hand, not just on their turn, and once per hand.
// The flag can't be withdrawn; finish passes it to checkFinish and botMove to findFinish.
void Table::goDouble(Account& a) {
    const int s = seatOf(a);
    if (!hand_ || s < 0 || hand_->doubled[static_cast<std::size_t>(s)]) {
        world_.send(a, msg::reply("bad", 1));
        return;
    }
    hand_->doubled[static_cast<std::size_t>(s)] = true;
    note(who(s) + " went double");
    Json r = msg::reply("bad", 0);
    r["pos"] = s;
    toAll(r);
}

// Needs no turn: a seated player may show while others play, as long as they have not moved
// themselves. The conditions are split in two steps because the second set indexes the hand by
// seat.
void Table::showIndicator(Account& a, const Json& m) {
    const int s = seatOf(a);
    const auto id = msg::integer(m, "gostergeId");
    bool ok = hand_ && s >= 0 && id && isTileId(*id);
    if (ok) {
        const auto& mine = hand_->tiles[static_cast<std::size_t>(s)];
        // Only before the player's first take or throw, once, with a copy of the indicator held.
        ok = !hand_->shown[static_cast<std::size_t>(s)] && !hand_->moved[static_cast<std::size_t>(s)] &&
             hand_->indicator.isIndicatorCopy(static_cast<int>(*id)) &&
             std::find(mine.begin(), mine.end(), *id) != mine.end();
    }
    if (!ok) {
        world_.send(a, msg::reply("bag", 1));
        return;
    }
    hand_->shown[static_cast<std::size_t>(s)] = true;
    note(who(s) + " showed the indicator " + tileName(static_cast<int>(*id)));
    Json r = msg::reply("bag", 0);
    r["pos"] = s;
    if (options_.isGostergeli && options_.gameCost > 0) {
        // Every other seated player pays the reward to the shower, as the clients show it.
        const double reward = options_.gameCost;
        std::string moves;
        double got = 0;
        // Goes by who sits now, not by who was dealt in, so a leaver pays nothing. With four
        // seated and a cost of 100 the shower gets 300. The pot is not touched.
        for (Account* p : seats_)
            if (p && p != &a) {
                p->chips -= reward;
                got += reward;
                moves += ", " + p->name + " " + signedChips(-reward);
            }
        a.chips += got;
        a.maxChips = std::max(a.maxChips, a.chips);
        note("chips: " + a.name + " " + signedChips(got) + moves);
        r["rewardGiven"] = true;
        r["reward"] = reward;
    }
    toAll(r);
}

void Table::chat(Account& a, const Json& m) {
    const auto text = msg::text(m, "text");
    if (!text || text->empty()) return;
    const double now = world_.now();
    // A negative lastChat means no message yet. A refused message does not move the mark: after
    // one accepted at 10.0, one at 10.3 is refused and one at 10.5 goes through.
    if (a.lastChat >= 0 && now - a.lastChat < 0.5) {
        world_.send(a, msg::reply("bac", 1));  // "too often"
        return;
    }
    a.lastChat = now;
    Json r = msg::reply("bac", 0);
    r["text"] = msg::cutUtf8(*text, 200);
    r["senderPos"] = seatOf(a);
    r["senderName"] = a.name;
    r["senderUid"] = a.uid;
    toAll(r);
}

// ---- Bots ----

void Table::botMove() {
    if (!hand_) return;
    Hand& h = *hand_;
    const int s = h.turn;
    Account* b = seat(s);
    // The turn may have passed to a person or the seat emptied since the timer was set.
    if (!b || !b->bot) return;
    auto& mine = h.tiles[static_cast<std::size_t>(s)];
    const Indicator& ind = h.indicator;
    if (options_.isGostergeli && !h.moved[static_cast<std::size_t>(s)] && !h.shown[static_cast<std::size_t>(s)])
        for (int id : mine)
            if (ind.isIndicatorCopy(id)) {
                showIndicator(*b, Json{{"gostergeId", id}});
                break;
            }
    if (!h.taken) {
        // The deck is the default. The top discard is preferred when it completes a group or when
        // the 14 tiles plus it already allow a finish. That test uses a copy, so the real hand
        // stays unchanged until take.
        int from = h.deck.empty() ? 0 : 1;
        if (h.lastThrower >= 0 && !h.ground[static_cast<std::size_t>(h.lastThrower)].empty()) {
            const int top = h.ground[static_cast<std::size_t>(h.lastThrower)].back();
            std::vector<int> with = mine;
            with.push_back(top);
            if (completesGroup(mine, top, ind) || findFinish(with, ind, h.doubled[static_cast<std::size_t>(s)]))
                from = 0;
        }
        take(*b, Json{{"from", from}});  // schedules the throw
        return;
    }
    // With finishing switched off the bot goes straight to the throw, which lets a hand run until
    // the deck is empty.
    if (auto f = botsFinish_ ? findFinish(mine, ind, h.doubled[static_cast<std::size_t>(s)]) : std::nullopt) {
        finish(*b, Json{{"thrownTile", f->thrown}, {"hand", f->groups}});
        return;
    }
    throwTile(*b, Json{{"token", leastUseful(mine, ind)}});
}

}  // namespace okey::devserver
