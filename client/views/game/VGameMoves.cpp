// The client's move rules: what the player may draw, take, throw and finish before anything
// goes to the server, the start of the player's turn and the deal.
#include "constants/AppConstants.h"
#include "constants/PlayerState.h"
#include "events/TileEvent.h"
#include "game/MoveRules.h"
#include "game/GameVars.h"
#include "utils/DeviceUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "views/game/VGame.h"

namespace okey {

namespace display = platform::display;

namespace {

MoveRules::State movesNow(const Istaka& rack) {
    const auto& dragged = GameVars::selectedTile;
    return {GameVars::playerState,        GameVars::myTurn,       rack.numberOfTiles(), dragged != nullptr,
            dragged ? dragged->id() : -1, GameVars::lastTakenTile};
}

}  // namespace

template <typename Result>
Result VGame::carryOut(const MoveRules::Verdict<Result>& verdict) {
    if (!verdict.warning.empty()) logger.warn(verdict.warning);
    if (verdict.repair) rack().findMissing();
    if (!verdict.alert.empty()) showAlert(verdict.alert);
    return verdict.result;
}

TakingResult VGame::canTake() { return carryOut(MoveRules::canTake(movesNow(rack()))); }

ThrowingResult VGame::canThrow() { return carryOut(MoveRules::canThrow(movesNow(rack()))); }

void VGame::throwTile(const TilePtr& tile) {
    if (!tile) return;
    tile->removeFlip();
    addTileToPile(tile, 0, Piles::BOTTOM_RIGHT, false);
    GameVars::lastTakenTile = -1;
    throwSignal.emit(tile->id());
    rack().managePers();
}

void VGame::putTileBackToPrevPosition(const TilePtr& tile, bool animated) {
    GameVars::selectedTile.reset();
    if (!tile) return;
    // From wherever it lies (the drag layer, or nowhere after a failed finish) into the rack,
    // keeping its place on the screen.
    const auto global = tile->parent() ? tile->localToGlobal({0, 0}) : lastDragGlobal_;
    tile->removeFromParent();
    const auto local = rack().globalToLocal(global);
    tile->setPosition(local.x, local.y);
    tile->setScale(1);
    if (!rack().putTile(tile, tile->rowId, tile->colId, nullptr, animated) &&
        !rack().putTile(tile, -1, -1, nullptr, animated))
        logger.warn("Tile " + std::to_string(tile->id()) + " could not go back to the rack");
}

void VGame::checkComplete(const TilePtr& tile) {
    if (!tile) return;
    lastDragGlobal_ = tile->parent() ? tile->localToGlobal({0, 0}) : display::Point{};
    tile->removeFromParent();
    GameVars::endingTile = tile;

    Json hand = Json::array();
    if (GameVars::isDouble) {
        const auto pairs = rack().getGroupsOfDouble();
        if (!pairs) {
            putTileBackToPrevPosition(tile, true);
            showAlert(ALERT_NOT_FINISHED);
            return;
        }
        tile->removeFlip();
        for (const auto& [a, b] : *pairs) hand.push_back(Json::array({a, b}));
        completeCheckSignal.emit(tile, hand);
        return;
    }

    std::vector<std::vector<int>> blocks;
    for (const auto& block : rack().getSortedGroups()) {
        auto& ids = blocks.emplace_back();
        ids.reserve(block.size());
        for (const auto& t : block) ids.push_back(t->id());
    }
    const auto groups = MoveRules::finish(blocks);
    if (!groups) {
        showAlert(ALERT_NOT_FINISHED);
        putTileBackToPrevPosition(tile, true);
        return;
    }
    for (const auto& group : *groups) hand.push_back(group);
    completeCheckSignal.emit(tile, hand);
}

void VGame::gosterge(int tileId) { gostergeSignal.emit(tileId); }

void VGame::takeTileFromLeft(const TilePtr& tile) {
    if (!tile) return;
    piles_[Piles::BOTTOM_LEFT]->removeTile(tile);
    GameVars::lastTakenTile = tile->id();
    // One take a turn: the deck's tile is out of reach until the turn is over.
    if (drawTile_) drawTile_->touchable = false;
    takeSignal.emit(0);
}

void VGame::disableLeftTouch() {
    if (auto top = piles_[Piles::BOTTOM_LEFT]->getTopmost()) top->touchable = false;
}

void VGame::dealHand(const std::vector<int>& tileIds) {
    rack().setServerHand(tileIds);
    rack().resetStartColRow();
    GameVars::lastTakenTile = -1;
    std::vector<TilePtr> tiles;
    tiles.reserve(tileIds.size());
    for (int id : tileIds) tiles.push_back(std::make_shared<Tile>(id));
    rack().gameStarted(tiles);
}

void VGame::turnCame(bool vibrate) {
    rack().findMissing();
    GameVars::playerState = PlayerState::CAN_TAKE;
    if (vibrate) DeviceUtils::instance().vibrate();
    // A throw still flying to the take pile makes its own tile touchable when it lands; the tile
    // beneath it may not be taken.
    if (flights_->throwTarget() != piles_[Piles::BOTTOM_LEFT].get())
        if (auto top = piles_[Piles::BOTTOM_LEFT]->getTopmost()) top->touchable = true;
    dropDrawTile();
    pickedTileId_ = -1;
    offerDrawTile();
}

void VGame::offerDrawTile() {
    drawTile_ = std::make_shared<Tile>(-1);
    drawTile_->name = "drawTile";
    drawTile_->waitingTake = true;
    drawTile_->setPosition(static_cast<float>(GameConstants::DECK_POSITION.x / AppConstants::SCALE_FACTOR),
                           static_cast<float>(GameConstants::DECK_POSITION.y / AppConstants::SCALE_FACTOR));
    Tile* raw = drawTile_.get();
    drawTileListeners_ +=
        drawTile_->connect(TileEvent::TAKE_STARTED, [this](platform::core::DispatchEvent&) { onDrawTakeStarted(); });
    drawTileListeners_ += drawTile_->connect(TileEvent::TAKE_ENDED, [this, raw](platform::core::DispatchEvent&) {
        onDrawTakeEnded(std::static_pointer_cast<Tile>(raw->ptr()));
    });
    middle_->addChild(drawTile_);
}

// The offered tile goes unless it has already been taken to the rack.
void VGame::dropDrawTile() {
    if (!drawTile_) return;
    if (drawTile_->parent() == middle_.get()) {
        drawTileListeners_.clear();
        drawTile_->removeFromParent(true);
    }
    drawTile_.reset();
}

void VGame::onDrawTakeStarted() {
    // One take a turn: the left pile's top is out of reach once the deck is drawn from.
    disableLeftTouch();
    takeSignal.emit(1);
}

void VGame::onDrawTakeEnded(const TilePtr& tile) {
    if (pickedTileId_ > -1) {
        tile->waitingTake = false;
        if (tile->id() != pickedTileId_) tile->setId(pickedTileId_);
        SoundManager::instance().playSound(SoundList::TAKE_TILE);
    } else {
        logger.warn("Cannot set tile id at onTakeTileEnded.");
        GameVars::waitingTakeTile = tile;
    }
    drawTileListeners_.clear();
}

void VGame::tileTakenFromMid(int tileId) {
    pickedTileId_ = tileId;
    if (auto& dragged = GameVars::selectedTile; dragged && dragged->waitingTake) {
        dragged->setId(tileId);
        GameVars::waitingTakeTile.reset();
    }
    if (auto waiting = std::exchange(GameVars::waitingTakeTile, nullptr)) {
        waiting->setId(tileId);
        waiting->waitingTake = false;
    }
    updateRemainingTiles();
}

void VGame::returnTileBackMid(const TilePtr& tile) {
    if (tile) {
        if (tile == drawTile_) {
            drawTileListeners_.clear();
            drawTile_.reset();
        }
        tile->removeFromParent(true);
    }
    // A fresh tile only while the player may still draw (a count off by one); a refusal for
    // holding 15 tiles or for another seat's turn must not make the player's turn begin.
    if (GameVars::playerState == PlayerState::CAN_TAKE) turnCame(false);
}

void VGame::removeMidTakableTile() {
    if (!drawTile_) {
        logger.warn("Pickable tile is null!");
        return;
    }
    dropDrawTile();
}

void VGame::showRotater(const TilePtr& tile) {
    if (rotater_ && tile) rotater_->show(tile);
}

}  // namespace okey
