/*
 * Reads the table's replies and pushes into plain structs, using the json readers for loose values
 * and TableRecords for seats, tiles and player records. The usual path is the result first, then
 * the values the message cannot do without, then the optional ones; stopping at either of the
 * first two leaves the rest at defaults. Join, sit-down and came messages also have an rvalue
 * overload that moves player records out of the Json instead of copying them. No state is kept
 * between calls, so callers recognise a dropped message by its empty optional.
 */
#include "net/TableMessages.h"

#include <string>
#include <type_traits>
#include <utility>

#include "constants/Results.h"
#include "constants/TileTakePositions.h"
#include "game/TileValue.h"
#include "net/JsonRead.h"
#include "objects/TableRecords.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

using T = TableRecords;

// An absent result is an empty optional, which is unequal to 0, so the checks for result != 0
// below also turn away a reply with no result.
ResultCode resultOf(const Json& m) { return json::integer(m, "result"); }

std::optional<TableOptions> optionsOf(const Json& m) {
    const auto gameId = json::number(m, "gameId");
    // The id is the one value required here; a missing cost becomes 0 and leaves the options
    // usable.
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
    if (out.result != 0) return out;
    out.table = optionsOf(m);
    if (!out.table) {
        RLogger("CreateGameRespCmd").error("Create reply without a game id: " + m.dump());
        return out;
    }
    out.roomId = T::roomId(m);
    // Only these five keys are taken, and one that is missing or null adds no entry, so self can
    // be merged without erasing known values.
    if (const Json* self = json::object(m, "self"))
        for (const char* key : {"played", "friendCount", "maxChips", "maxChipsWon", "cityId"})
            if (const Json* v = json::field(*self, key)) out.self[key] = *v;
    return out;
}

namespace {

// M is const Json (the records are copied) or Json (they are taken over).
template <typename M>
JoinGameMsg joinOf(M& m) {
    JoinGameMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    auto options = optionsOf(m);
    const auto owner = T::seat(m, "ownerPos");
    // The true admits -1, a watcher's place, which is not accepted for the owner above.
    const auto pos = T::seat(m, "pos", true);
    // Checked, and logged with the whole message, before anything is moved out of m, so the dump
    // still shows the player records.
    if (!options || !owner || !pos) {
        RLogger("JoinGameRespCmd").error("Join reply dropped, bad table, owner or seat: " + m.dump());
        return out;
    }
    out.roomId = T::roomId(m);
    JoinedTable& t = out.table.emplace();
    t.options = *options;
    t.ownerPos = *owner;
    t.myPos = *pos;
    const Json* players = json::array(m, "players");
    const Json* spectators = json::array(m, "spectators");
    if constexpr (std::is_const_v<M>) {
        // The players have to be filled first, since the spectators are read against them.
        t.players = T::seated(players);
        t.spectators = T::watching(spectators, t.players);
    } else {
        // Found in m itself, so they are m's to hand over.
        if (players) t.players = T::seated(std::move(const_cast<Json&>(*players)));
        if (spectators) t.spectators = T::watching(std::move(const_cast<Json&>(*spectators)), t.players);
    }
    t.gameActive = T::flag(m, "gameActive");
    t.gosterge = T::whole(m, "gosterge").value_or(-1);
    // A join without a usable indicator still stands, unlike a deal: 104 is past the last numbered
    // tile, 103, and becomes -1.
    if (!TileValue::isNumbered(t.gosterge)) t.gosterge = -1;
    t.pileCount = T::pileCount(m).value_or(0);
    return out;
}

// The record under "player", read by read (a TableRecords reader); the push is dropped with a line
// naming it when the record is refused.
template <typename Msg, typename M, typename Read>
Msg pushOf(M& m, Read read, const char* where, const char* what) {
    // A push with no player object comes back empty without a log line; a refused record comes
    // back empty with one.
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

JoinGameMsg JoinGameMsg::parse(const Json& m) { return joinOf(m); }
// A named rvalue reference is an lvalue, so M deduces to plain Json here and picks the moving
// branch; the overload above gets const Json and copies. The caller must not rely on the player
// lists in m afterwards.
JoinGameMsg JoinGameMsg::parse(Json&& m) { return joinOf(m); }

SitMsg SitMsg::parse(const Json& m) {
    SitMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    out.pos = T::seat(m, "pos");
    if (!out.pos) {
        RLogger("SitRespCmd").error("Sit reply dropped, bad seat: " + m.dump());
        return out;
    }
    out.roomId = T::roomId(m);
    out.owner = T::flag(m, "owner");
    if (const Json* me = json::object(m, "me")) out.me = T::seatedPlayer(*me);
    return out;
}

PlayerSitMsg PlayerSitMsg::parse(const Json& m) {
    return pushOf<PlayerSitMsg>(
        m, [](const Json& r) { return T::seatedPlayer(r); }, "PlayerSitRespCmd", "Sit push dropped, bad record: ");
}

PlayerSitMsg PlayerSitMsg::parse(Json&& m) {
    return pushOf<PlayerSitMsg>(
        m, [](Json&& r) { return T::seatedPlayer(std::move(r)); }, "PlayerSitRespCmd",
        "Sit push dropped, bad record: ");
}

PlayerCameMsg PlayerCameMsg::parse(const Json& m) {
    return pushOf<PlayerCameMsg>(
        m, [](const Json& r) { return T::player(r); }, "PlayerCameRespCmd", "Came push dropped, bad record: ");
}

PlayerCameMsg PlayerCameMsg::parse(Json&& m) {
    return pushOf<PlayerCameMsg>(
        m, [](Json&& r) { return T::player(std::move(r)); }, "PlayerCameRespCmd", "Came push dropped, bad record: ");
}

PlayerStandMsg PlayerStandMsg::parse(const Json& m) {
    PlayerStandMsg out;
    // Either key missing or null ends quietly; a key that is there but unusable is logged below.
    if (!json::has(m, "from") || !json::has(m, "ownerUid")) return out;
    const auto seat = T::seat(m, "from");
    auto owner = json::text(m, "ownerUid");
    if (!seat || !owner) {
        RLogger("PlayerStandRespCmd").error("Stand push dropped, bad seat or owner: " + m.dump());
        return out;
    }
    out.stand = Stand{*seat, std::move(*owner)};
    return out;
}

PlayerLeftMsg PlayerLeftMsg::parse(const Json& m) {
    PlayerLeftMsg out;
    // Without a seat nobody can be told apart: a seat must never default to one that is taken.
    out.pos = T::seat(m, "pos", true);
    // Parsing goes on after the log line, so the ids can be filled while pos is empty; test pos
    // before using them.
    if (!out.pos) RLogger("PlayerLeftRespCmd").error("Leave push dropped, bad seat: " + m.dump());
    out.ownerUid = json::text(m, "ownerUid", "");
    out.uid = json::text(m, "uid", "");
    return out;
}

GameStartedMsg GameStartedMsg::parse(const Json& m) {
    GameStartedMsg out;
    const auto starter = T::seat(m, "starterPos");
    auto gosterge = T::whole(m, "gosterge");
    // An out-of-range indicator is turned into a missing one, so the single test below covers
    // both.
    if (gosterge && !TileValue::isNumbered(*gosterge)) gosterge.reset();
    if (!starter || !gosterge) {
        RLogger("GameStartedRespCmd").error("Deal dropped, bad starter or indicator: " + m.dump());
        return out;
    }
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
        // A string is taken bare and any other value as JSON text: "full" gives full without
        // quotes, 42 gives 42.
        out.msg = text ? (text->is_string() ? text->get<std::string>() : text->dump()) : std::string("null");
        return out;
    }
    const auto from = json::integer(m, "from");
    // Kept apart from token to tell a tile not sent, which is fine, from one sent but unreadable,
    // which drops the take.
    const bool hasToken = json::has(m, "token");
    const auto token = T::tileId(m, "token");
    if (!from || (*from != TileTakePositions::FROM_LEFT && *from != TileTakePositions::FROM_MID) ||
        (hasToken && !token)) {
        RLogger("GameManager").error("Take dropped, bad pile or tile: " + m.dump());
        return out;
    }
    out.take = Take{static_cast<int>(*from), token, T::pileCount(m)};
    return out;
}

ThrowTileMsg ThrowTileMsg::parse(const Json& m) {
    ThrowTileMsg out;
    out.result = resultOf(m);
    out.idleThrow = out.result == Results::GAME_THROW_IDLE_THROW;
    // An idle throw carries the same fields as a success, so both results read on from here.
    if (out.result != Results::SUCCESS && !out.idleThrow) return out;
    out.pileCount = T::pileCount(m);
    out.hasToken = json::has(m, "token");
    out.token = T::tileId(m, "token");
    out.nextPos = T::seat(m, "nextPos");
    // Logged where the model would have needed the value: a throw that empties the deck needs
    // no next seat.
    if (out.hasToken && !out.token) RLogger("GameManager").error("Throw dropped, bad tile id: " + m.dump());
    else if (out.token && out.pileCount != 0 && !out.nextPos)
        RLogger("GameManager").error("Throw dropped, bad next seat: " + m.dump());
    return out;
}

GameCompleteMsg GameCompleteMsg::parse(const Json& m) {
    GameCompleteMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    out.hand = T::groups(json::array(m, "hand"));
    out.isDouble = T::flag(m, "double");
    out.playerCount = json::integer(m, "playerCount");
    out.winnerChips = json::number(m, "winnerChips", 0);
    return out;
}

DoubleMsg DoubleMsg::parse(const Json& m) {
    DoubleMsg out;
    out.result = resultOf(m);
    if (out.result == 0) out.pos = T::seat(m, "pos");
    return out;
}

GostergeMsg GostergeMsg::parse(const Json& m) {
    GostergeMsg out;
    out.result = resultOf(m);
    if (out.result != 0) return out;
    const auto seat = T::seat(m, "pos");
    if (!seat) {
        RLogger("GostergeRespCmd").error("Indicator reply dropped, bad seat: " + m.dump());
        return out;
    }
    GostergeInfo& info = out.info.emplace();
    info.winner = *seat;
    // The key's presence marks a reward; an explicit false is still no reward.
    const Json* given = json::field(m, "rewardGiven");
    // So true, 1, 0 and even a string count as given, while false, null and a missing key do not;
    // the amount is read only when given.
    if (given && !(given->is_boolean() && !given->get<bool>())) {
        info.rewardGiven = true;
        info.reward = json::number(m, "reward", 0);
    }
    return out;
}

ReconnectMsg ReconnectMsg::parse(const Json& m) {
    ReconnectMsg out;
    out.result = resultOf(m);
    if (out.result != Results::SUCCESS) return out;
    out.roomId = json::number(m, "roomId");
    out.chips = json::number(m, "chips");
    out.game = RestoredGame::fromReconnect(m);
    return out;
}

}  // namespace okey
