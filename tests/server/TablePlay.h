#pragma once
// What the table tests share: a server whose bots play hands back to back, and the requests
// that open and join a table.
#include "server/ServerHarness.h"

namespace okey::devserver::testing {

// Bots that move at once and hands that follow each other at once; turns long enough that
// nobody is played for unless a test says so.
inline Config playingConfig(int bots, double turn = 30) {
    Config c = quickConfig();
    c.bots = bots;
    c.turn = turn;
    c.think = 0.001;
    c.next = 0.01;
    c.start = 0.01;
    return c;
}

inline Json tableRequest(double cost, double risk = 0, bool indicatorPays = true) {
    return {{"k", "aae"},           {"name", "Masa"},   {"isPeered", false},  {"isSecure", false},
            {"gos", indicatorPays}, {"tc", 0},          {"riskAmount", risk}, {"isRisky", risk > 0},
            {"isVelmor", false},    {"gameCost", cost}, {"isQuick", false}};
}

inline Json joinRequest(int gameId) {
    return {{"k", "aac"}, {"game", static_cast<double>(gameId)}, {"isVelmor", false}, {"autoJoin", true}};
}

}  // namespace okey::devserver::testing
