// The table view's piles and middle as the game model drives them: throws landing on the piles,
// draws and takes flying to the seats, the deck's count, clearing and restoring the ground.
#include <map>

#include "constants/AppConstants.h"
#include "constants/PlayerState.h"
#include "game/AnimTile.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "objects/TableRecords.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "utils/DeviceUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"
#include "views/game/VGame.h"

namespace okey {

namespace display = platform::display;

void VGame::addTileToPile(const TilePtr& tile, int fromUiPos, int pileId, bool animated) {
    Pile* pile = pileAt(pileId);
    if (!tile || !pile) {
        logger.error("Tile for no pile dropped: pile " + std::to_string(pileId));
        return;
    }
    // A throw of a table already left (a late reply) must not land on the next table's piles.
    if (!UserInfo::gameIsActive) {
        logger.warn("Throw outside a hand dropped: " + std::to_string(tile->id()));
        return;
    }
    if (!animated || fromUiPos < 0 || fromUiPos > 3 || !juggler()) {
        if (auto* j = juggler()) j->removeTweens(*tile);
        tile->removeFromParent();
        tile->touchable = false;
        pile->tileThrown(tile);
        return;
    }
    // A flight still running lands on its pile before this one takes the shared tween.
    landThrowFlight();
    animateLayer_->removeChildren();
    juggler()->removeTweens(*tile);
    tile->removeFromParent();
    tile->touchable = false;
    tile->setScale(1);
    const auto from = frameCentre(fromUiPos);
    tile->setPosition(from.x, from.y);
    animateLayer_->addChild(tile);
    flyingThrow_ = tile;
    flyingThrowPile_ = pileId;
    if (!throwTween_) throwTween_ = std::make_shared<display::Tween>(tile, THROW_FLIGHT_TIME, display::Ease::EaseOut);
    else throwTween_->reset(tile, THROW_FLIGHT_TIME, display::Ease::EaseOut);
    throwTween_->moveTo(pile->x, pile->y);
    throwTween_->scaleTo(Pile::TOP_SCALE);
    throwTween_->onComplete = [this] {
        auto landed = std::exchange(flyingThrow_, nullptr);
        const int target = std::exchange(flyingThrowPile_, -1);
        if (landed) finishThrowFlight(landed, target);
    };
    juggler()->add(throwTween_);
}

void VGame::finishThrowFlight(const TilePtr& tile, int pileId) {
    Pile* pile = pileAt(pileId);
    tile->removeFromParent();
    if (!pile) return;
    const bool takePile = pileId == Piles::BOTTOM_LEFT;
    tile->setPosition(0, 0);
    pile->tileThrown(tile);
    tile->touchable = takePile && GameVars::playerState == PlayerState::CAN_TAKE;
    if (!takePile) SoundManager::instance().playSound(SoundList::THROW_TILE);
}

// Ends a running throw flight at once, with the tile on its pile.
void VGame::landThrowFlight() {
    if (!flyingThrow_) return;
    if (auto* j = juggler(); j && throwTween_) j->remove(*throwTween_);
    auto tile = std::exchange(flyingThrow_, nullptr);
    const int pile = std::exchange(flyingThrowPile_, -1);
    finishThrowFlight(tile, pile);
}

void VGame::stopTakeFlight() {
    if (auto* j = juggler(); j && takeTween_) j->remove(*takeTween_);
}

void VGame::tileTakenFromMidBy(int pos) {
    if (!frameAt(pos) || !UserInfo::gameIsActive) {
        logger.error("Draw by no seat: " + std::to_string(pos));
        return;
    }
    animateLayer_->removeChildren();
    stopTakeFlight();
    auto anim = std::make_shared<AnimTile>();
    anim->name = "drawFlight";
    anim->touchable = false;
    anim->setPosition(static_cast<float>(GameConstants::DECK_POSITION.x / AppConstants::SCALE_FACTOR),
                      static_cast<float>(GameConstants::DECK_POSITION.y / AppConstants::SCALE_FACTOR));
    animateLayer_->addChild(anim);
    auto* j = juggler();
    if (!j) {
        anim->removeFromParent();
        return;
    }
    const auto to = frameCentre(pos);
    if (!takeTween_) takeTween_ = std::make_shared<display::Tween>(anim, DRAW_FLIGHT_TIME);
    else takeTween_->reset(anim, DRAW_FLIGHT_TIME);
    takeTween_->moveTo(to.x, to.y);
    takeTween_->onComplete = [weak = std::weak_ptr<display::Node>(anim)] {
        if (auto a = weak.lock()) a->removeFromParent();
    };
    j->add(takeTween_);
}

void VGame::tileTakenFrom(int fromPile, int takerPos) {
    Pile* pile = pileAt(fromPile);
    if (!pile || !frameAt(takerPos) || !UserInfo::gameIsActive) {
        logger.error("Exception at removing previous tween at tileTakeFrom: " + std::to_string(fromPile) +
                     " taken by: " + std::to_string(takerPos));
        return;
    }
    // The tile taken is the one thrown last: a throw still in flight lands first.
    landThrowFlight();
    animateLayer_->removeChildren();
    stopTakeFlight();
    TilePtr tile = pile->popTile();
    if (!tile) tile = std::make_shared<Tile>(-1);
    tile->touchable = false;
    tile->setScale(Pile::TOP_SCALE);
    tile->setPosition(pile->x, pile->y);
    animateLayer_->addChild(tile);
    auto* j = juggler();
    if (!j) {
        tile->removeFromParent();
        return;
    }
    const auto to = frameCentre(takerPos);
    if (!takeTween_) takeTween_ = std::make_shared<display::Tween>(tile, TAKE_FLIGHT_TIME);
    else takeTween_->reset(tile, TAKE_FLIGHT_TIME);
    takeTween_->moveTo(to.x, to.y);
    takeTween_->scaleTo(1);
    takeTween_->onComplete = [weak = std::weak_ptr<display::Node>(tile)] {
        if (auto t = weak.lock()) t->removeFromParent();
    };
    j->add(takeTween_);
}

void VGame::cleanGameArea() {
    if (!built_) return;
    if (istaka_) istaka_->clean();
    for (auto& p : piles_) {
        p->clear();
        p->visible = true;
    }
    showCount("");
    gostergeHolder_->removeChildren();
    wiggleHolder_->removeChildren();
    // The draw tile offered in the last turn would otherwise still answer touch at the next table.
    dropDrawTile();
    pickedTileId_ = -1;
}

void VGame::restoreGroundTiles(const std::vector<std::vector<int>>& ground, int /*ownerSeat*/, int /*mySeat*/,
                               const Json& players) {
    if (ground.size() != 4) {
        logger.warn("Ground of " + std::to_string(ground.size()) + " lists skipped");
        return;
    }
    std::map<int, const Json*> bySeat;
    if (players.is_array())
        for (const auto& record : players)
            if (const int seat = TableRecords::seatOf(record); seat >= 0) bySeat[seat] = &record;
    if (bySeat.empty()) return;

    // Two lists can end on one pile when a thrower left the hand: the departed seat's older
    // throws lie beneath, the seated thrower's on top.
    std::array<std::vector<int>, 4> departed, seated;
    for (int s = 0; s < 4; ++s) {
        const auto& list = ground[static_cast<std::size_t>(s)];
        if (list.empty()) continue;
        const int u = uiSeat(s);
        int next = -1;
        for (int step = 1; step <= 4 && next < 0; ++step)
            if (bySeat.contains((s + step) % 4)) next = (s + step) % 4;
        const int pile = u == 0 ? Piles::BOTTOM_RIGHT : uiSeat(next);
        if (pile < 0) continue;
        auto& into = bySeat.contains(s) ? seated[pile] : departed[pile];
        into.insert(into.end(), list.begin(), list.end());
    }
    for (int k = 0; k < 4; ++k) {
        std::vector<int> ids = departed[k];
        ids.insert(ids.end(), seated[k].begin(), seated[k].end());
        if (!ids.empty()) piles_[k]->restorePile(ids);
    }
    // The throws made while the player was away are listed in the viewer too.
    if (thrownTiles_) ThrownTileViewer::mergeRestored(*thrownTiles_, ground);
}

void VGame::updateRemainingTiles() {
    if (countText_) showCount(std::to_string(GameVars::pileCount));
}

void VGame::showCount(const std::string& text) {
    countText_->setText(text);
    countPlate_->visible = !text.empty();
}

void VGame::tileThrown(int tileId) {
    if (!thrownTiles_) {
        logger.error("Error at tileThrown.");
        return;
    }
    thrownTiles_->push_back(tileId);
}

void VGame::initGame() {
    DeviceUtils::instance().vibrate();
    gostergeHolder_->removeChildren();
    if (const auto& indicator = GameVars::gosterge) {
        indicator->removeFromParent();
        indicator->touchable = false;
        indicator->setPosition(0, 0);
        indicator->setScale(1);
        gostergeHolder_->addChild(indicator);
    }
    showCount(std::to_string(GameVars::pileCount));
    countText_->visible = true;
}

void VGame::prepareForNewGame() {
    if (!built_) return;
    for (auto& f : frames_) f->prepareForNewGame();
    doubleButton_->visible = false;
    thrownTilesButton_->visible = false;
    hideThrownTiles();
    landThrowFlight();
    animateLayer_->removeChildren();
    cleanGameArea();
}

void VGame::hideEmptyFrames() {
    int seated = 0;
    for (auto& f : frames_) {
        if (f->isEmpty()) f->visible = false;
        else ++seated;
    }
    for (auto& p : piles_) p->visible = true;
    if (seated == 3) {
        if (frames_[3]->isEmpty()) piles_[Piles::TOP_LEFT]->visible = false;
        else piles_[Piles::TOP_RIGHT]->visible = false;
    } else if (seated == 2) {
        piles_[Piles::TOP_RIGHT]->visible = false;
        piles_[Piles::TOP_LEFT]->visible = false;
    }
}

void VGame::showAllPiles() {
    for (auto& p : piles_)
        if (p) p->visible = true;
}

}  // namespace okey
