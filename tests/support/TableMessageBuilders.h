#pragma once
// Table messages for tests, built as the server sends them and read by the client's own parsers,
// so a test hands the model exactly what the commands would. Each builder takes the fields that
// matter to the test; the rest take the values of an ordinary table.
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "net/TableMessages.h"

namespace okey::testsupport {

using Json = nlohmann::ordered_json;

// The fields of a join reply ("aac") that tests vary.
struct JoinReply {
    double gameId = 1;
    double gameCost = 0;
    double riskAmount = 0;
    int ownerPos = 0;
    int myPos = 0;  // -1 watching
    Json players = Json::array();
    Json spectators = Json::array();
    bool isQuick = false, isPeered = false, isSecure = false;
    int turnCount = 0, currentTurn = 0;
    bool isGostergeli = false;
    bool gameActive = false;
    int gosterge = 0;
    int pileCount = 0;

    Json message() const {
        return {{"k", "aac"},
                {"result", 0},
                {"gameId", gameId},
                {"gameCost", gameCost},
                {"riskAmount", riskAmount},
                {"ownerPos", ownerPos},
                {"pos", myPos},
                {"players", players},
                {"spectators", spectators},
                {"isQuick", isQuick},
                {"isPeered", isPeered},
                {"isSecure", isSecure},
                {"turnCount", turnCount},
                {"currentTurn", currentTurn},
                {"isGostergeli", isGostergeli},
                {"gameActive", gameActive},
                {"gosterge", gosterge},
                {"pileCount", pileCount}};
    }
};

// A builder whose message the parser refused: the test's input is wrong, not the code.
[[noreturn]] inline void refused(const char* what, const Json& m) {
    throw std::invalid_argument(std::string(what) + " refused by its parser: " + m.dump());
}

inline JoinedTable joined(const JoinReply& reply) {
    const Json m = reply.message();
    auto parsed = JoinGameMsg::parse(m);
    if (!parsed.table) refused("join reply", m);
    return std::move(*parsed.table);
}

// A record seated by a sit push ("cad"): it keeps its own "pos".
inline TablePlayer seated(const Json& record) {
    const Json m = {{"k", "cad"}, {"player", record}};
    auto parsed = PlayerSitMsg::parse(m);
    if (!parsed.player) refused("sit push", m);
    return std::move(*parsed.player);
}

// A record coming to watch ("caa").
inline TablePlayer watching(const Json& record) {
    const Json m = {{"k", "caa"}, {"player", record}};
    auto parsed = PlayerCameMsg::parse(m);
    if (!parsed.player) refused("came push", m);
    return std::move(*parsed.player);
}

// The replies and pushes of the hand, with "k" and a "result" of 0 added where missing.
inline Json withResult(Json m, const char* k) {
    if (!m.contains("k")) m["k"] = k;
    if (!m.contains("result")) m["result"] = 0;
    return m;
}

inline TakeTileMsg::Take taken(const Json& fields) {
    const Json m = withResult(fields, "baa");
    auto parsed = TakeTileMsg::parse(m);
    if (!parsed.take) refused("take reply", m);
    return *parsed.take;
}

inline ThrowTileMsg thrown(const Json& fields) { return ThrowTileMsg::parse(withResult(fields, "bab")); }

inline GameCompleteMsg completed(const Json& fields) { return GameCompleteMsg::parse(withResult(fields, "bae")); }

}  // namespace okey::testsupport
