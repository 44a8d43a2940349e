/*
 * Keeps the indicator id and the okey face derived from it in step: both are set together or both
 * become -1, and the face tests rely on these two.
 */
#include "game/GameVars.h"

#include "game/TileValue.h"

namespace okey {

void GameVars::setGostergeId(int id) {
    if (!TileValue::isNumbered(id)) {
        gostergeId_ = -1;
        okeyFace_ = -1;
        return;
    }
    gostergeId_ = id;
    okeyFace_ = TileValue::okeyFaceFor(id);
}

// The isNumbered test keeps fake okeys out, so they are never counted as jokers here.
bool GameVars::isOkey(int id) { return hasOkey() && TileValue::isNumbered(id) && TileValue::face(id) == okeyFace_; }

bool GameVars::isGosterge(int id) {
    return gostergeId_ >= 0 && TileValue::isNumbered(id) && TileValue::face(id) == TileValue::face(gostergeId_);
}

void GameVars::reset() {
    playerState = PlayerState::NOT_MY_TURN;
    gosterge.reset();
    pileCount = 0;
    gostergeShown = false;
    isFirstRound = false;
    selectedTile.reset();
    movingTileAfterSlide.reset();
    waitingTakeTile.reset();
    endingTile.reset();
    lastTakenTile = -1;
    lastThrown = NONE_THROWN;
    completeLastThrown = NONE_THROWN;
    // NaN equals nothing, itself included, so no game id matches until one is set.
    currentGameId = std::numeric_limits<double>::quiet_NaN();
    canSit = false;
    isDouble = false;
    myTurn = false;
    gostergeId_ = -1;
    okeyFace_ = -1;
}

}  // namespace okey
