#include "objects/RestoredGame.h"

#include "net/JsonRead.h"
#include "objects/TableRecords.h"

namespace okey {

namespace {

int seat(const nlohmann::ordered_json& m, const char* key) {
    auto v = json::integer(m, key);
    return v && *v >= 0 && *v <= 3 ? static_cast<int>(*v) : -1;
}

int whole(const nlohmann::ordered_json& m, const char* key, int fallback) {
    auto v = json::integer(m, key);
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : fallback;
}

}  // namespace

std::optional<RestoredGame> RestoredGame::fromReconnect(const Json& m) {
    if (!json::has(m, "inGame")) return std::nullopt;
    RestoredGame r;
    r.gameId = json::number(m, "gameId", 0);
    r.uGameId = json::text(m, "uGameId", "");
    r.players = TableRecords::players(json::array(m, "players"));
    r.spectators = TableRecords::players(json::array(m, "spectators"));
    r.ownerPos = seat(m, "ownerPos");
    r.myPos = seat(m, "myPos");
    r.active = TableRecords::flag(m, "active");
    r.myHand = TableRecords::tileIds(json::array(m, "myHand"));
    r.isDouble = TableRecords::flag(m, "isDouble");
    r.pileCount = whole(m, "pileCount", 0);
    r.currentTurn = seat(m, "currentTurn");
    r.timeLeft = whole(m, "timeLeft", 0);
    r.ground = TableRecords::groups(json::array(m, "ground"));
    r.gosterge = whole(m, "gosterge", -1);
    return r;
}

}  // namespace okey
