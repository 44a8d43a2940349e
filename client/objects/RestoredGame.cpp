/*
 * Turns a reconnect reply into a RestoredGame in one pass, leaving the range and list rules to
 * TableRecords and substituting a default for what it refuses.
 */
#include "objects/RestoredGame.h"

#include "game/TileValue.h"
#include "net/JsonRead.h"
#include "objects/TableRecords.h"

namespace okey {

std::optional<RestoredGame> RestoredGame::fromReconnect(const Json& m) {
    if (!json::has(m, "inGame")) return std::nullopt;
    using T = TableRecords;
    RestoredGame r;
    r.gameId = json::number(m, "gameId", 0);
    r.uGameId = json::text(m, "uGameId", "");
    r.players = T::seated(json::array(m, "players"));
    // Needs the seated players read first, since a spectator whose uid already sits is left out.
    r.spectators = T::watching(json::array(m, "spectators"), r.players);
    r.ownerPos = T::seat(m, "ownerPos").value_or(-1);
    r.myPos = T::seat(m, "myPos").value_or(-1);
    r.active = T::flag(m, "active");
    r.myHand = T::tileIds(json::array(m, "myHand"));
    r.isDouble = T::flag(m, "isDouble");
    r.pileCount = T::pileCount(m).value_or(0);
    r.currentTurn = T::seat(m, "currentTurn").value_or(-1);
    r.timeLeft = T::count(m, "timeLeft");
    r.ground = T::groups(json::array(m, "ground"));
    r.gosterge = T::whole(m, "gosterge").value_or(-1);
    // An id that is no numbered tile ends as -1, the same as an absent one.
    if (!TileValue::isNumbered(r.gosterge)) r.gosterge = -1;
    return r;
}

}  // namespace okey
