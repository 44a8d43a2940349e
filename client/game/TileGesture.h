#pragma once
// The player's one-finger play on a tile: dragging a rack tile to another slot, onto the throw
// area or the middle; taking the deck's offered tile or the take pile's top onto the rack; and
// holding a rack tile still to turn it over. One drag at a time (GameVars::selectedTile); the
// table view decides whether a take or a throw is allowed, the rack places the tile.
#include <cstdint>

#include "platform/core/Signal.h"
#include "platform/display/Touch.h"

namespace okey {

class Tile;

class TileGesture {
public:
    static constexpr std::int64_t LONG_PRESS_MS = 400;
    static constexpr int STILL_DISTANCE = 5;  // stage units, in each direction
    static constexpr double SLIDE_DELAY = 0.1;

    // Every touch event that reaches a tile.
    static void onTouch(Tile& tile, const platform::display::TouchEvent& event);
    // The tile left the display: its watch stops and its touch is forgotten.
    static void onRemoved(Tile& tile);

    // For tests: no watch running, nothing remembered.
    static void reset();

private:
    static void begin(Tile& tile, const platform::display::Touch& touch);
    static void move(Tile& tile, const platform::display::Touch& touch);
    static void end(Tile& tile);
    static void watchLongPress(Tile& tile);
    static void stopWatch();

    static inline platform::core::Connection watch_;
    static inline const Tile* watched_ = nullptr;
};

}  // namespace okey
