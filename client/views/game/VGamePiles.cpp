// The table view's piles and middle as the game model drives them: throws landing on the piles,
// draws and takes flying to the seats, the deck's count, clearing and restoring the ground.

#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "utils/DeviceUtils.h"
#include "utils/ScreenUtils.h"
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
    if (!animated || !frameAt(fromUiPos) || !juggler()) {
        if (auto* j = juggler()) j->removeTweens(*tile);
        tile->removeFromParent();
        tile->touchable = false;
        pile->tileThrown(tile);
        return;
    }
    flights_->throwTo(tile, frameCentre(fromUiPos), *pile);
}

void VGame::tileTakenFromMidBy(int pos) {
    if (!frameAt(pos) || !UserInfo::gameIsActive) {
        logger.error("Draw by no seat: " + std::to_string(pos));
        return;
    }
    flights_->drawTo({du(GameConstants::DECK_POSITION.x), du(GameConstants::DECK_POSITION.y)}, frameCentre(pos));
}

void VGame::tileTakenFrom(int fromPile, int takerPos) {
    Pile* pile = pileAt(fromPile);
    if (!pile || !frameAt(takerPos) || !UserInfo::gameIsActive) {
        logger.error("Exception at removing previous tween at tileTakeFrom: " + std::to_string(fromPile) +
                     " taken by: " + std::to_string(takerPos));
        return;
    }
    flights_->takeTo(*pile, frameCentre(takerPos));
}

void VGame::cleanGameArea() {
    assert(built_);
    rack().clean();
    for (auto& p : piles_) {
        p->clear();
        p->visible = true;
    }
    showCount("");
    gostergeHolder_->removeChildren();
    wiggle_->clear();
    // The draw tile offered in the last turn would otherwise still answer touch at the next table.
    dropDrawTile();
    pickedTileId_ = -1;
}

void VGame::restoreGroundTiles(const std::vector<std::vector<int>>& ground, int /*ownerSeat*/, int /*mySeat*/,
                               const TableSeats& seats) {
    if (ground.size() != 4) {
        logger.warn("Ground of " + std::to_string(ground.size()) + " lists skipped");
        return;
    }
    if (seats.empty()) return;
    const auto taken = [&seats](int seat) { return seats.at(seat) != nullptr; };

    // Two lists can end on one pile when a thrower left the hand: the departed seat's older
    // throws lie beneath, the seated thrower's on top.
    std::array<std::vector<int>, 4> departed, seated;
    for (int s = 0; s < 4; ++s) {
        const auto& list = ground[static_cast<std::size_t>(s)];
        if (list.empty()) continue;
        const int u = uiSeat(s);
        int next = -1;
        for (int step = 1; step <= 4 && next < 0; ++step)
            if (taken((s + step) % 4)) next = (s + step) % 4;
        const int pile = u == 0 ? Piles::BOTTOM_RIGHT : uiSeat(next);
        if (pile < 0) continue;
        auto& into = taken(s) ? seated[pile] : departed[pile];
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

void VGame::updateRemainingTiles() { showCount(std::to_string(GameVars::pileCount)); }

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
    assert(built_);
    for (auto& f : frames_) f->prepareForNewGame();
    doubles_->hide();
    flights_->land();
    flights_->clear();
    cleanGameArea();
}

void VGame::hideEmptyFrames() {
    int seated = 0;
    for (auto& f : frames_) {
        if (f->isEmpty()) f->visible = false;
        else ++seated;
    }
    // Shown first, so that what an earlier call hid for another number of players does not stay
    // hidden. With four seated, nothing is hidden again.
    for (auto& p : piles_) p->visible = true;
    // Three players throw to only three piles. With frame 3 empty the unused one is TOP_LEFT; with
    // another frame empty it is TOP_RIGHT. Two players need only the bottom piles.
    if (seated == 3) {
        if (frames_[3]->isEmpty()) piles_[Piles::TOP_LEFT]->visible = false;
        else piles_[Piles::TOP_RIGHT]->visible = false;
    } else if (seated == 2) {
        piles_[Piles::TOP_RIGHT]->visible = false;
        piles_[Piles::TOP_LEFT]->visible = false;
    }
}

void VGame::showAllPiles() {
    for (auto& p : piles_) p->visible = true;
}

}  // namespace okey
