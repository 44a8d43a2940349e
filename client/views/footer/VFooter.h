#pragma once
#include "views/View.h"

namespace okey {

// The footer bar. LOCKED keeps its leaderboard and settings buttons dead while a panel slides
// down and for a moment after.
class VFooter : public View {
public:
    inline static bool LOCKED = false;
};

}  // namespace okey
