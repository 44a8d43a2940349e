#pragma once
// The registry of the table view, its layers and the rack, filled once by the table view when
// it first registers; the game model and the tiles reach the table through here. Callers that
// may run before the table was ever opened must test the entries. reset() is for tests.
#include <memory>

#include "game/ITableView.h"
#include "game/Istaka.h"
#include "game/Tile.h"
#include "platform/display/Sprite.h"

namespace okey {

class GameLayers {
public:
    using SpritePtr = std::shared_ptr<platform::display::Sprite>;

    static inline bool gameLayersCreated = false;
    static inline std::shared_ptr<ITableView> game;
    static inline IstakaPtr istaka;
    static inline SpritePtr dragLayer;         // topmost, at the screen's top-left edge
    static inline SpritePtr middleGroupLayer;  // deck, indicator, finishing tile's spot
    static inline platform::display::NodePtr myThrowArea;
    static inline SpritePtr takePile;    // pile 0
    static inline SpritePtr pileLayer;   // child index = pile number
    static inline SpritePtr frameLayer;  // child index = screen seat
    static inline SpritePtr dropLayer, buttonsLayer, gameInfoLayer, endingLayer, animateLayer, giftLayer;

    // Range-checked: none outside 0-3 or before the table exists.
    static platform::display::Node* getFrameAt(int position);
    static platform::display::Node* getPileAt(int position);
    static TilePtr getHandTile();  // the tile in the drag layer
    static void cleanPiles();
    static void cleanAnimationLayer();
    static void cleanDragLayer();

    static void reset();
};

}  // namespace okey
