#pragma once
// One picture of the set: a name, a size in design units and how to draw it.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Text.h"

namespace assetgen {

struct Art {
    std::string name;
    float w = 0, h = 0;  // design units = pixels of the 2x set
    std::function<void(Canvas&, Fonts&)> draw;
};

// A group of pictures packed into one atlas; an empty atlas name writes plain PNGs.
struct Group {
    std::string atlas;
    std::vector<Art> items;
};

Group bootArt();    // tiles, timer ring, waiting spinner, lobby background
Group kitArt();     // panels, slices, controls of the UI kit and theme
Group systemArt();  // dialog, sign-in, recovery overlays
Group tableArt();   // the game table
Group lobbyArt();   // rooms, tables, footer, create-table, daily bonus
Group socialArt();  // chat, profile, friends, store, settings, rating
Group largeArt();   // full-screen backgrounds, written as plain PNGs

}  // namespace assetgen
