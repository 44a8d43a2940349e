/*
 * Stores the four values together and raises the known flag; reset zeroes them and lowers it.
 */
#include "utils/LuckyBonusUtils.h"

namespace okey {

void LuckyBonusUtils::init(double t, double i, double r, double p) {
    time = t;
    interval = i;
    reward = r;
    perFriend = p;
    known = true;
}

void LuckyBonusUtils::reset() {
    time = interval = reward = perFriend = 0;
    known = false;
}

}  // namespace okey
