#pragma once
// Turn and table state shared by the rack, the tiles, the table view, the game model and the
// requests. One set of values for the whole run; reset() is for tests.
#include <cstdint>
#include <limits>
#include <memory>

#include "constants/PlayerState.h"

namespace okey {

class Tile;

class GameVars {
public:
    static constexpr std::uint32_t NONE_THROWN = std::numeric_limits<std::uint32_t>::max();

    static inline PlayerState playerState = PlayerState::NOT_MY_TURN;
    static inline std::shared_ptr<Tile> gosterge;  // the indicator tile on the table
    static inline int pileCount = 0;
    static inline bool gostergeShown = false;
    static inline bool isFirstRound = false;
    static inline std::shared_ptr<Tile> selectedTile;          // the dragged tile
    static inline std::shared_ptr<Tile> movingTileAfterSlide;  // dropped, waiting for a slide
    static inline std::shared_ptr<Tile> waitingTakeTile;       // drawn before its id is known
    static inline std::shared_ptr<Tile> endingTile;            // the finish check's tile
    static inline int lastTakenTile = -1;
    static inline std::uint32_t lastThrown = NONE_THROWN;
    static inline std::uint32_t completeLastThrown = NONE_THROWN;
    static inline double currentGameId = std::numeric_limits<double>::quiet_NaN();
    static inline bool canSit = false;
    static inline bool isDouble = false;
    static inline bool myTurn = false;

    // The hand's indicator. Setting it fixes the okey; an id outside 0-103 clears both.
    static void setGostergeId(int id);
    static int gostergeId() { return gostergeId_; }
    static int okeyFace() { return okeyFace_; }  // -1 when no indicator is set
    static bool hasOkey() { return okeyFace_ >= 0; }

    static bool isOkey(int id);      // one of the two copies of the okey's face
    static bool isGosterge(int id);  // one of the two copies of the indicator's face
    static bool isSahteOkey(int id) { return id > 103; }

    // Deck count right after a deal.
    static constexpr int pileCountAtDeal(int players) { return 104 - 14 * players; }

    static void reset();

private:
    static inline int gostergeId_ = -1;
    static inline int okeyFace_ = -1;
};

}  // namespace okey
