#pragma once
// Fixed numbers of the table screen: turn lengths, and where the seat frames and the discard
// piles stand on the 960 x 640 design table.
#include <array>

#include "platform/display/Geometry.h"

namespace okey {

class GameConstants {
public:
    GameConstants() = delete;

    static constexpr int TURN_TIME = 25;
    static constexpr int QUICK_TURN_TIME = 10;
    static constexpr int TAKE_EXTRA_TIME = 5;
    static constexpr int FIRST_TURN_TIME = 10;

    // By screen seat: bottom, right, top, left. The table view pins the x of the side seats and
    // the y of the top seat to the visible screen's edges once, at layout, and writes them back.
    static inline std::array<platform::display::Point, 4> framePositions{
        {{360, 310}, {710, 160}, {360, 10}, {10, 160}}};
    // Pile backgrounds by pile index.
    static constexpr std::array<platform::display::Point, 4> throwPositions{
        {{200, 300}, {700, 300}, {700, 56}, {200, 56}}};

    // Where the face-down draw tile of a turn lies and the flights of draws start.
    static constexpr platform::display::Point DECK_POSITION{484, 165};

    // For tests: the frame positions as they were before any layout.
    static void reset() { framePositions = {{{360, 310}, {710, 160}, {360, 10}, {10, 160}}}; }
};

// Pile indices: 0 lies between the left seat and the player and holds what the player may take;
// 1 receives the player's own throws; 2 and 3 lie at the top right and top left.
class Piles {
public:
    Piles() = delete;
    static constexpr int BOTTOM_LEFT = 0;
    static constexpr int BOTTOM_RIGHT = 1;
    static constexpr int TOP_RIGHT = 2;
    static constexpr int TOP_LEFT = 3;
};

}  // namespace okey
