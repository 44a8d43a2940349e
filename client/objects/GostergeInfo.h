#pragma once
// The payload of "showGosterge": the seat that showed the indicator and what it was paid.
namespace okey {

struct GostergeInfo {
    int winner = -1;
    bool rewardGiven = false;
    double reward = 0;
    double cost = 0;
};

}  // namespace okey
