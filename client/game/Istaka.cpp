/*
 * Keeps the player's rack in three parallel forms: tiles_ holds the tile objects by slot, grid_
 * their ids, and blocks_ the tiles of the grid's blocks. Placement goes through putTile, which
 * lets the grid choose the slot, and moveTile, which updates all three and moves the node. Whole
 * layouts are first worked out on a separate grid, and fill then creates the tiles that are still
 * absent. A drag ends in two steps: a find call stores the target on the tile, and
 * dropTileToIstaka uses it.
 */
#include "game/Istaka.h"

#include <algorithm>
#include <string>

#include "constants/AppConstants.h"
#include "constants/IstakaFindMissingResults.h"
#include "game/GameLayers.h"
#include "game/GameTextures.h"
#include "game/GameUtils.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"

namespace okey {

namespace display = platform::display;

Istaka::Istaka() : Istaka(static_cast<float>(AppConstants::SCALE_FACTOR)) {}

Istaka::Istaka(float scaleFactor) : geo_(IstakaConstants::forScale(scaleFactor)) {
    on(display::events::AddedToStage, [this](platform::core::DispatchEvent&) {
        if (background_) return;
        background_ = std::make_shared<display::Image>(GameTextures::get(GameTextures::ISTAKA));
        background_->name = "istakaBackground";
        // Index 0 draws the rack beneath tiles that were added before it reached the stage.
        addChildAt(background_, 0);
    });
}

TilePtr Istaka::tileAt(int row, int col) const {
    const Slot s{row, col};
    return s.onRack() ? tiles_[s.index()] : nullptr;
}

// tiles_ is the master: every slot of the grid is rewritten from it, so a change made only to the
// grid is lost here.
void Istaka::syncIds() {
    // A tile drawn before its id was known gets the id while it lies here.
    for (int i = 0; i < RackGrid::ROWS * RackGrid::COLS; ++i)
        grid_.set({i / RackGrid::COLS, i % RackGrid::COLS}, tiles_[i] ? tiles_[i]->id() : RackGrid::EMPTY);
}

bool Istaka::putTile(const TilePtr& tile, int rowId, int colId, Done done, bool animated) {
    if (!tile) return false;
    syncIds();
    // The slot returned may differ from the one asked for; findMissing passes -1, -1 to have one
    // chosen.
    const auto slot = grid_.slotFor(tile->id(), rowId, colId);
    if (!slot) return false;
    return moveTile(slot->row, slot->col, tile, animated, std::move(done));
}

// Expects a free target slot: a tile already there would drop out of tiles_ but stay a child. The
// slot is recorded before the animation runs, so other calls see the new place at once.
bool Istaka::moveTile(int row, int col, const TilePtr& tile, bool animated, Done done) {
    const Slot s{row, col};
    if (!tile || !s.onRack()) return false;
    const Slot old{tile->rowId, tile->colId};
    // The tile's own row and column can be stale, so the old slot is emptied only if it still
    // holds this very tile.
    if (old.onRack() && tiles_[old.index()] == tile) {
        tiles_[old.index()] = nullptr;
        grid_.take(old);
    }
    tile->rowId = row;
    tile->colId = col;
    tiles_[s.index()] = tile;
    grid_.set(s, tile->id());
    if (tile->parent() != this) addChild(tile);
    if (animated) tile->moveWithAnim(geo_.slotPosition(row, col), std::move(done));
    else tile->instaMove(geo_.slotPosition(row, col), done);
    managePers();
    return true;
}

// Returns 0 for present and -1 for absent, not a position.
int Istaka::findTile(int tileId) {
    syncIds();
    return grid_.contains(tileId) ? 0 : -1;
}

void Istaka::detach(const TilePtr& tile) {
    if (tile && tile->parent() == this) tile->removeFromParent();
}

void Istaka::removeThisTile(const TilePtr& tile) {
    if (!tile) return;
    const Slot s{tile->rowId, tile->colId};
    if (s.onRack() && tiles_[s.index()] == tile) {
        tiles_[s.index()] = nullptr;
        grid_.take(s);
        detach(tile);
        return;
    }
    // The recorded slot does not hold this object, so the search goes by id; another tile object
    // with the same id is then removed.
    removeTileById(tile->id());
}

TilePtr Istaka::removeTileById(int tileId) {
    syncIds();
    const auto s = grid_.removeId(tileId);
    if (!s) return nullptr;
    // Row and column stay on the tile, which lets dropTileToIstaka put it back where it came from.
    TilePtr tile = std::exchange(tiles_[s->index()], nullptr);
    detach(tile);
    return tile;
}

void Istaka::clean() {
    for (auto& t : tiles_) {
        detach(t);
        t = nullptr;
    }
    grid_.clear();
    blocks_.clear();
    // Catches children that had no slot. Going backwards keeps the remaining indexes right as
    // children are removed.
    for (int i = numChildren() - 1; i >= 0; --i)
        if (childAt(i) != background_.get()) removeChildAt(i);
}

void Istaka::managePers() {
    blocks_.clear();
    for (const auto& block : grid_.blocks()) {
        auto& tiles = blocks_.emplace_back();
        for (const Slot& s : block) tiles.push_back(tiles_[s.index()]);
    }
}

void Istaka::checkInvalidTiles() const {
    for (const auto& child : children()) {
        const auto* tile = dynamic_cast<const Tile*>(child.get());
        if (tile && (tile->rowId == -1 || tile->colId == -1)) logger.error("Invalid tile found. " + tile->toString());
    }
}

// Slides the tiles in the way at once, but only notes the target on the dropped tile; that tile
// itself moves in tryMovingToDropPosition.
bool Istaka::findDropSlot(const TilePtr& tile) {
    if (!tile) return false;
    syncIds();
    const auto drop = grid_.findDropSlot(tile->x, tile->y, geo_);
    if (!drop.found) {
        found_ = false;
        return false;
    }
    for (const auto& m : drop.slides) {
        TilePtr moving = std::exchange(tiles_[m.from.index()], nullptr);
        moveTile(m.to.row, m.to.col, moving, true, nullptr);
    }
    slided_ = !drop.slides.empty();
    tile->droppingRow = drop.target.row;
    tile->droppingCol = drop.target.col;
    found_ = true;
    return true;
}

bool Istaka::findBestDropSlotAvailable(const TilePtr& tile) {
    if (!tile) return false;
    syncIds();
    const auto s = grid_.firstEmpty();
    if (!s) {
        logger.error("Couldn't find an empty slot for tile!");
        return false;
    }
    tile->droppingRow = s->row;
    tile->droppingCol = s->col;
    found_ = true;
    return true;
}

bool Istaka::tryMovingToDropPosition(const TilePtr& tile) {
    if (found_ && tile) putTile(tile, tile->droppingRow, tile->droppingCol);
    return found_;
}

void Istaka::dropTileToIstaka(const TilePtr& tile, bool animated, Done done) {
    if (!tryMovingToDropPosition(tile) && tile) putTile(tile, tile->rowId, tile->colId, std::move(done), animated);
    // A target serves one drop only; left set, the next drop could use a stale row and column.
    found_ = false;
    slided_ = false;
}

void Istaka::fill(const RackGrid& target, bool touchable) {
    for (int i = 0; i < RackGrid::ROWS * RackGrid::COLS; ++i) {
        const Slot s{i / RackGrid::COLS, i % RackGrid::COLS};
        // Slots already holding a tile are left alone, so existing tiles keep their objects and
        // positions.
        if (target.isEmpty(s) || tiles_[i]) continue;
        auto tile = std::make_shared<Tile>(target.at(s));
        if (putTile(tile, s.row, s.col) && !touchable) tile->touchable = false;
    }
}

void Istaka::gameStarted(const std::vector<TilePtr>&) {
    if (!serverHand_) return;
    syncIds();
    RackGrid target = grid_;
    arranger_.seri(*serverHand_, target);
    fill(target);
}

void Istaka::alignSeri() {
    if (!UserInfo::gameIsActive || !serverHand_) return;
    // Runs after the guards, so a rack with no hand to rebuild from is not emptied. The target
    // starts blank because all tiles are made anew from serverHand_.
    clean();
    RackGrid target;
    arranger_.seri(*serverHand_, target);
    fill(target);
}

void Istaka::alignDouble() {
    if (!UserInfo::gameIsActive || !serverHand_) return;
    clean();
    RackGrid target;
    arranger_.pairs(*serverHand_, target);
    fill(target);
}

void Istaka::putValidTileGroups(const std::vector<TileGroup>& groups) {
    syncIds();
    // The arranger writes to a copy: ids set straight into grid_ would have no tile object behind
    // them.
    RackGrid target = grid_;
    arranger_.putValidTileGroups(groups, target);
    fill(target);
}

void Istaka::putUnvalidHandOnIstaka(std::span<const int> deck) {
    syncIds();
    RackGrid target = grid_;
    arranger_.putUnvalidHandOnIstaka(deck, target);
    fill(target);
}

void Istaka::pushToServerHand(int tileId) {
    if (serverHand_) serverHand_->push_back(tileId);
}

void Istaka::removeFromServerHand(int tileId) {
    if (!serverHand_) return;
    auto it = std::find(serverHand_->begin(), serverHand_->end(), tileId);
    if (it == serverHand_->end()) {
        logger.error("Serverdaki handde yok zaten. ID: " + std::to_string(tileId));
        return;
    }
    serverHand_->erase(it);
}

int Istaka::findMissing() {
    if (!UserInfo::gameIsActive || !UserInfo::onTable) return IstakaFindMissingResults::GAME_INACTIVE;
    const auto& selected = GameVars::selectedTile;
    logger.warn("<<< Find missing.. Selected: " + (selected ? std::to_string(selected->id()) : std::string("null ")) +
                "Last taken tile: " + std::to_string(GameVars::lastTakenTile));
    if (!serverHand_) return IstakaFindMissingResults::HAND_NULL;
    syncIds();
    // Tiles of the hand held off the grid: the dragged one, and one waiting for a slide.
    std::vector<int> outside;
    if (auto hand = GameLayers::getHandTile()) outside.push_back(hand->id());
    if (GameVars::movingTileAfterSlide) outside.push_back(GameVars::movingTileAfterSlide->id());
    RackGrid target = grid_;
    const auto repair = target.repair(*serverHand_, outside);
    // Returned before any tile is touched.
    if (repair.result == IstakaFindMissingResults::HAND_LENGTH_BELOW_FOURTEEN) return repair.result;
    // Extras go first, so their slots are free when the absent tiles are placed.
    for (const auto& [slot, id] : repair.removed) {
        logger.error("Extra tile " + std::to_string(id));
        detach(std::exchange(tiles_[slot.index()], nullptr));
        grid_.take(slot);
    }
    for (const auto& [slot, id] : repair.added) {
        logger.error("Cannot find tile " + std::to_string(id));
        putTile(std::make_shared<Tile>(id), -1, -1, nullptr, true);
    }
    logger.warn(">>> Found missing..");
    return repair.result;
}

void Istaka::gameEnded(const std::vector<std::vector<int>>& tileIds, bool isDouble) {
    syncIds();
    RackGrid target = grid_;
    RackArranger::winner(tileIds, isDouble, target);
    // Only tiles created here become untouchable; those already on the rack keep their setting.
    fill(target, false);
}

std::vector<std::vector<TilePtr>> Istaka::getSortedGroups() const {
    // Sorts a copy, so blocks_ keeps its own order.
    auto groups = blocks_;
    for (auto& g : groups) {
        // An entry can be null where the grid had an id but tiles_ had no object; the sort would
        // dereference it.
        std::erase(g, nullptr);
        std::stable_sort(g.begin(), g.end(), [](const TilePtr& a, const TilePtr& b) {
            return a->color() != b->color() ? a->color() < b->color() : a->number() < b->number();
        });
    }
    return groups;
}

std::optional<std::vector<std::pair<int, int>>> Istaka::getGroupsOfDouble() {
    syncIds();
    return GameUtils::groupsOfDouble(grid_.idsInSlotOrder());
}

}  // namespace okey
