/*
 * Reads the table's server messages, from creating and joining a table to a hand's moves, its end
 * and a reconnect, into plain values without keeping state. A reply is read result first, and
 * parsing stops there unless the code is one whose fields are wanted; the fields then pass through
 * TableRecords, which applies the ranges. When a value the message depends on is refused, its
 * optional stays empty and the JSON goes to the log, so a result of 0 does not by itself promise
 * usable content. Messages that carry player records share templates that either copy those
 * records or move them out of the JSON.
 */
#include "net/TableMessages.h"

#include <string>
#include <type_traits>
#include <utility>

#include "constants/Results.h"
#include "constants/TileTakePositions.h"
#include "game/TileValue.h"
#include "net/JsonRead.h"
#include "net/TableRecords.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

using T = TableRecords;

ResultCode resultOf(const Json& m) { return json::integer(m, "result"); }

// Shared by the create and join replies. Only gameId can refuse the whole set, because a table
// cannot be addressed without it; the two amounts fall back to 0 separately.
std::optional<TableOptions> optionsOf(const Json& m) {
    const auto gameId = json::number(m, "gameId");
    if (!gameId) return std::nullopt;
    TableOptions o;
    o.gameId = *gameId;
    o.gameCost = json::number(m, "gameCost", 0);
    o.riskAmount = json::number(m, "riskAmount", 0);
    o.isQuick = T::flag(m, "isQuick");
    o.isPeered = T::flag(m, "isPeered");
    o.isSecure = T::flag(m, "isSecure");
    o.isGostergeli = T::flag(m, "isGostergeli");
    o.turnCount = T::count(m, "turnCount");
    o.currentTurn = T::count(m, "currentTurn");
    return o;
}

}  // namespace

ResultMsg ResultMsg::parse(const Json& m) { return {resultOf(m)}; }

CreateGameMsg CreateGameMsg::parse(const Json& m) {
    CreateGameMsg out;
    out.result = resultOf(m);
    // The result is an optional, and an empty one is unequal to 0, so a reply without a result
    // leaves here as well.
    if (out.result != 0) return out;
    out.table = optionsOf(m);
    if (!out.table) {
        RLogger("CreateGameMsg").error("Create reply without a game id: " + m.dump());
        return out;
    }
    out.roomId = T::roomId(m);
    // Copies a fixed choice of keys, each only when found, so self may hold fewer of them or stay
    // an empty object. Other keys under "self" are left behind.
    if (const Json* self = json::object(m, "self"))
        for (const char* key : {"played", "friendCount", "maxChips", "maxChipsWon", "cityId"})
            if (const Json* v = json::field(*self, key)) out.self[key] = *v;
    return out;
}

namespace {

// M is const Json (the records are copied) or Json (they are taken over).
template <typename M>
JoinGameMsg joinOf(M& m) {
    // The order of steps matters when the records are taken over: both log lines dump m, so they
    // come before anything is moved out of it.
    JoinGameMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    auto options = optionsOf(m);
    if (!options) {
        RLogger("JoinGameMsg").error("Join reply dropped, no table id: " + m.dump());
        return out;
    }
    // -1 is a table without an owner; a seat that is none reads as that, and a bad own seat as
    // watching, so the table still opens.
    const auto owner = T::seat(m, "ownerPos", true);
    const auto pos = T::seat(m, "pos", true);
    // A sent -1 passes the read and is not logged. A seat of 4 is refused, logged here, and then
    // turned into -1 by value_or below.
    if (!owner || !pos) RLogger("JoinGameMsg").error("Join reply with a bad owner or own seat: " + m.dump());
    out.roomId = T::roomId(m);
    // The table counts as present from here on, so later bad values are replaced by defaults
    // instead of ending the parse.
    JoinedTable& t = out.table.emplace();
    t.options = *options;
    t.ownerPos = owner.value_or(-1);
    t.myPos = pos.value_or(-1);
    const Json* players = json::array(m, "players");
    const Json* spectators = json::array(m, "spectators");
    if constexpr (std::is_const_v<M>) {
        // The players are read first because the spectator reader needs them: a uid on both lists
        // stays seated and is not listed as watching.
        t.players = T::seated(players);
        t.spectators = T::watching(spectators, t.players);
    } else {
        // Found in m itself, so they are m's to hand over.
        if (players) t.players = T::seated(std::move(const_cast<Json&>(*players)));
        // M is not const in this branch, so the const being cast away was added only by the
        // pointer type. The array itself stays in m, with the records taken from it left null.
        if (spectators) t.spectators = T::watching(std::move(const_cast<Json&>(*spectators)), t.players);
    }
    t.gameActive = T::flag(m, "gameActive");
    t.gosterge = T::whole(m, "gosterge").value_or(-1);
    // A bad indicator reads like a missing one and the table still opens, whereas the deal message
    // is dropped for the same value.
    if (!TileValue::isNumbered(t.gosterge)) t.gosterge = -1;
    t.pileCount = T::pileCount(m).value_or(0);
    return out;
}

// The record under "player", read by read (a TableRecords reader); the push is dropped with a line
// naming it when the record is refused.
template <typename Msg, typename M, typename Read>
Msg pushOf(M& m, Read read, const char* where, const char* what) {
    // A message with no "player" object comes back empty and without a log line; only a record
    // that is there and refused is logged. The reader's parameter has to match M: a const
    // reference for copying, an rvalue reference for taking over.
    Msg out;
    if (const Json* player = json::object(m, "player")) {
        if constexpr (std::is_const_v<M>) out.player = read(*player);
        else out.player = read(std::move(const_cast<Json&>(*player)));
        // A refused record stays in the message, for the line.
        if (!out.player) RLogger(where).error(std::string(what) + m.dump());
    }
    return out;
}

}  // namespace

// Inside either overload m is an lvalue, so M is deduced as const Json here and as Json in the one
// below. That deduction alone chooses between copying and moving.
JoinGameMsg JoinGameMsg::parse(const Json& m) { return joinOf(m); }
JoinGameMsg JoinGameMsg::parse(Json&& m) { return joinOf(m); }

SitMsg SitMsg::parse(const Json& m) {
    SitMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    out.pos = T::seat(m, "pos");
    // The reply is of no use without a seat, so the room, the owner flag and the own record are
    // not even read.
    if (!out.pos) {
        RLogger("SitMsg").error("Sit reply dropped, bad seat: " + m.dump());
        return out;
    }
    out.roomId = T::roomId(m);
    out.owner = T::flag(m, "owner");
    // The reply's seat is the seat: the own record may carry none, or the -1 of watching.
    if (const Json* me = json::object(m, "me")) {
        // Read without demanding a seat, since seatedPlayer would refuse a record whose pos is
        // missing or -1. If the reply says 1 and the record says 2, pos ends as 1, but the JSON
        // kept in record still says 2.
        out.me = T::player(*me);
        if (out.me) out.me->pos = *out.pos;
        else RLogger("SitMsg").error("Own record left out, no uid: " + m.dump());
    }
    return out;
}

PlayerSitMsg PlayerSitMsg::parse(const Json& m) {
    // Somebody who sat down must have a seat, so a record without a pos of 0 to 3 is refused.
    return pushOf<PlayerSitMsg>(
        m, [](const Json& r) { return T::seatedPlayer(r); }, "PlayerSitMsg", "Sit push dropped, bad record: ");
}

PlayerSitMsg PlayerSitMsg::parse(Json&& m) {
    // The move is needed although r is an rvalue reference: a named reference is an lvalue, and
    // passing it bare would pick the copying overload.
    return pushOf<PlayerSitMsg>(
        m, [](Json&& r) { return T::seatedPlayer(std::move(r)); }, "PlayerSitMsg", "Sit push dropped, bad record: ");
}

PlayerCameMsg PlayerCameMsg::parse(const Json& m) {
    // Only a uid is demanded here, because somebody who came to watch has no seat to give.
    return pushOf<PlayerCameMsg>(
        m, [](const Json& r) { return T::player(r); }, "PlayerCameMsg", "Came push dropped, bad record: ");
}

PlayerCameMsg PlayerCameMsg::parse(Json&& m) {
    return pushOf<PlayerCameMsg>(
        m, [](Json&& r) { return T::player(std::move(r)); }, "PlayerCameMsg", "Came push dropped, bad record: ");
}

PlayerStandMsg PlayerStandMsg::parse(const Json& m) {
    PlayerStandMsg out;
    // A push lacking either key ends without a log line; one that has both but with a bad value is
    // logged below.
    if (!json::has(m, "from") || !json::has(m, "ownerUid")) return out;
    const auto seat = T::seat(m, "from");
    auto owner = json::id(m, "ownerUid");
    if (!seat || !owner) {
        RLogger("PlayerStandMsg").error("Stand push dropped, bad seat or owner: " + m.dump());
        return out;
    }
    out.stand = Stand{*seat, std::move(*owner)};
    return out;
}

PlayerLeftMsg PlayerLeftMsg::parse(const Json& m) {
    PlayerLeftMsg out;
    // Without a seat nobody can be told apart: a seat must never default to one that is taken.
    out.pos = T::seat(m, "pos", true);
    if (!out.pos) RLogger("PlayerLeftMsg").error("Leave push dropped, bad seat: " + m.dump());
    // The uids are read even after a bad seat, so finding them filled does not mean the push can
    // be used; pos tells that.
    out.ownerUid = json::idText(m, "ownerUid");
    out.uid = json::idText(m, "uid");
    return out;
}

GameStartedMsg GameStartedMsg::parse(const Json& m) {
    GameStartedMsg out;
    const auto starter = T::seat(m, "starterPos");
    auto gosterge = T::whole(m, "gosterge");
    // Clearing an indicator outside the numbered tiles lets the single test below cover both a
    // missing and a bad one.
    if (gosterge && !TileValue::isNumbered(*gosterge)) gosterge.reset();
    if (!starter || !gosterge) {
        RLogger("GameStartedMsg").error("Deal dropped, bad starter or indicator: " + m.dump());
        return out;
    }
    // The values match Deal's members by position. Bad ids in the deck are skipped without a log
    // line, so deck can be shorter than the list that was sent.
    out.deal = Deal{*starter,
                    *gosterge,
                    T::tileIds(json::array(m, "deck")),
                    T::count(m, "turnCount"),
                    T::count(m, "currentTurn"),
                    json::text(m, "uGameId", "")};
    return out;
}

TakeTileMsg TakeTileMsg::parse(const Json& m) {
    TakeTileMsg out;
    out.result = resultOf(m);
    if (out.result != 0) {
        const Json* text = json::field(m, "msg");
        // A text is taken bare, since dump() would put it in quotes; any other value is shown as
        // its JSON.
        out.msg = text ? (text->is_string() ? text->get<std::string>() : text->dump()) : std::string("null");
        return out;
    }
    const auto from = json::integer(m, "from");
    const bool hasToken = json::has(m, "token");
    const auto token = T::tileId(m, "token");
    // No token at all is a valid take, as other players' devices get none. A token that was sent
    // but is no tile id must drop the message, or it would pass for such a take.
    if (!from || (*from != TileTakePositions::FROM_LEFT && *from != TileTakePositions::FROM_MID) ||
        (hasToken && !token)) {
        RLogger("TakeTileMsg").error("Take dropped, bad pile or tile: " + m.dump());
        return out;
    }
    // The cast loses nothing, since from equals one of the two pile constants by now. An
    // unreadable pile count does not drop the take.
    out.take = Take{static_cast<int>(*from), token, T::pileCount(m)};
    return out;
}

ThrowTileMsg ThrowTileMsg::parse(const Json& m) {
    ThrowTileMsg out;
    out.result = resultOf(m);
    // The one result besides SUCCESS that still carries a throw, so it has to pass the return
    // below.
    out.idleThrow = out.result == Results::GAME_THROW_IDLE_THROW;
    if (out.result != Results::SUCCESS && !out.idleThrow) return out;
    // The values are read independently, and logging one does not clear the others. An empty
    // pileCount differs from 0, so a next seat is still expected then; only a count of exactly 0
    // waives it.
    out.pileCount = T::pileCount(m);
    out.hasToken = json::has(m, "token");
    out.token = T::tileId(m, "token");
    out.nextPos = T::seat(m, "nextPos");
    // Logged where the model would have needed the value: a throw that empties the deck needs
    // no next seat.
    if (out.hasToken && !out.token) RLogger("ThrowTileMsg").error("Throw dropped, bad tile id: " + m.dump());
    else if (out.token && out.pileCount != 0 && !out.nextPos)
        RLogger("ThrowTileMsg").error("Throw dropped, bad next seat: " + m.dump());
    return out;
}

GameCompleteMsg GameCompleteMsg::parse(const Json& m) {
    GameCompleteMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    out.hand = T::groups(json::array(m, "hand"));
    // The keys "double" and "isDouble" are read separately, this one into the message and the
    // other into shown; neither is derived from the other.
    out.isDouble = T::flag(m, "double");
    // Stays an optional, so an absent count can be told from 0, while shown.playerCount falls back
    // to 0.
    out.playerCount = json::integerValue(m, "playerCount");
    out.winnerChips = json::number(m, "winnerChips", 0);
    out.shown.gameCost = json::number(m, "gameCost", 0);
    out.shown.playerCount = static_cast<int>(json::integer(m, "playerCount", 0));
    out.shown.isDouble = T::flag(m, "isDouble");
    out.shown.riskWon = T::flag(m, "riskWon");
    out.shown.thrownTile = static_cast<int>(json::integer(m, "thrownTile", -1));
    out.shown.riskAmount = json::number(m, "riskAmount", 0);
    return out;
}

// The values match GameEndedInfo's members by position. The pairs flag comes from shown, not from
// the message's own isDouble.
GameEndedInfo GameCompleteMsg::ended(Json winner) const {
    return {std::move(winner), winnerChips,   shown.gameCost,   shown.playerCount,
            shown.isDouble,    shown.riskWon, shown.thrownTile, shown.riskAmount};
}

DoubleMsg DoubleMsg::parse(const Json& m) {
    DoubleMsg out;
    out.result = resultOf(m);
    // A bad seat leaves pos empty without a log line.
    if (out.result == 0) out.pos = T::seatValue(m, "pos");
    return out;
}

GostergeMsg GostergeMsg::parse(const Json& m) {
    GostergeMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    const auto seat = T::seatValue(m, "pos");
    if (!seat) {
        RLogger("GostergeMsg").error("Indicator reply dropped, bad seat: " + m.dump());
        return out;
    }
    GostergeInfo& info = out.info.emplace();
    info.winner = *seat;
    // The key's presence marks a reward; an explicit false is still no reward.
    const Json* given = json::field(m, "rewardGiven");
    // Only false and an absent key mean no reward. A rewardGiven of 0 still marks one, which
    // T::flag would have read as false.
    if (given && !(given->is_boolean() && !given->get<bool>())) {
        info.rewardGiven = true;
        info.reward = json::number(m, "reward", 0);
    }
    return out;
}

namespace {

// The running hand a reconnect reply carries; none when the player is in no hand.
std::optional<RestoredGame> restoredGame(const Json& m) {
    // The key's presence alone tells that the player is in a hand, whatever it holds.
    if (!json::present(m, "inGame")) return std::nullopt;
    // Nothing past this point gives up the hand: each bad value takes a default, so the player can
    // still return to it.
    RestoredGame r;
    r.gameId = json::number(m, "gameId", 0);
    r.uGameId = json::text(m, "uGameId", "");
    r.players = T::seated(json::array(m, "players"));
    r.spectators = T::watching(json::array(m, "spectators"), r.players);
    // A missing or refused seat becomes -1 without a log line, unlike in the join reply.
    r.ownerPos = T::seat(m, "ownerPos").value_or(-1);
    r.myPos = T::seat(m, "myPos").value_or(-1);
    r.active = T::flag(m, "active");
    r.myHand = T::tileIds(json::array(m, "myHand"));
    r.isDouble = T::flag(m, "isDouble");
    r.pileCount = T::pileCount(m).value_or(0);
    r.currentTurn = T::seat(m, "currentTurn").value_or(-1);
    r.timeLeft = T::count(m, "timeLeft");
    // Piles are told apart by their place, so a bad entry must not shift the rest: [[5], null,
    // [7]] stays three piles, the middle one empty.
    r.ground = T::piles(json::array(m, "ground"));
    r.gosterge = T::whole(m, "gosterge").value_or(-1);
    if (!TileValue::isNumbered(r.gosterge)) r.gosterge = -1;
    return r;
}

}  // namespace

ReconnectMsg ReconnectMsg::parse(const Json& m) {
    ReconnectMsg out;
    out.result = resultOf(m);
    if (out.result != Results::SUCCESS) return out;
    out.roomId = json::number(m, "roomId");
    out.chips = json::number(m, "chips");
    // An empty game beside SUCCESS is a normal outcome, not a failed read.
    out.game = restoredGame(m);
    return out;
}

}  // namespace okey
