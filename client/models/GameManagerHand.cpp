// The hand half of the game model: the deal, takes, throws, going double, the end and the restore.
#include <utility>

#include "constants/PlayerState.h"
#include "constants/Results.h"
#include "constants/TileTakePositions.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Tile.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "net/JsonRead.h"
#include "objects/GameEndedInfo.h"
#include "utils/DeviceUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "utils/UIUtils.h"

namespace okey {

namespace {

constexpr const char* TILES_RETURNED = "Kaybolan taşlarınız ıstakanıza iade edildi.";

// Both return a borrowed pointer that is null while the layer does not exist. Callers ask again at
// each use instead of keeping it, and the model's state must advance without them too.
ITableView* view() { return GameLayers::game.get(); }
Istaka* rack() { return GameLayers::istaka.get(); }

// The winner's record as the end of the hand reports it: the record as the server sent it, with
// the seat, chips and double flag the table holds now written over it.
nlohmann::ordered_json winnerRecord(const TablePlayer& player) {
    nlohmann::ordered_json record = player.record.is_object() ? player.record : nlohmann::ordered_json::object();
    record["uid"] = player.uid;
    record["pos"] = player.pos;
    record["chips"] = player.chips;
    if (player.isDouble || record.contains("double")) record["double"] = player.isDouble;
    return record;
}

}  // namespace

// The id is stored first because the test reads it back: a negative stored id means no indicator,
// and the tile is dropped.
void GameManager::setIndicator(int gostergeId) {
    GameVars::setGostergeId(gostergeId);
    if (GameVars::gostergeId() < 0) GameVars::gosterge = nullptr;
    // The same indicator again keeps its tile; the table places it anew.
    else if (!GameVars::gosterge || GameVars::gosterge->id() != gostergeId)
        GameVars::gosterge = std::make_shared<Tile>(gostergeId);
}

// Starts a hand for players and spectators alike. The old table is cleaned first, then the
// indicator, pile and throw marks are set, and only then does the view initialise, so it starts
// from the new hand's values. The seats must be current, since the pile count at the deal depends
// on the number of players.
void GameManager::gameStarted(int starterPos, int gostergeId, std::vector<int> deck, int turnCount, int currentTurn,
                              std::string uGameId) {
    lastActiveGameId_ = std::move(uGameId);
    currentTurn_ = currentTurn;
    turnCount_ = turnCount;
    setCurrentPlayerPos(starterPos);

    if (view()) view()->cleanGameArea();
    setGameActive(true);
    setDouble(false);

    setIndicator(gostergeId);
    GameVars::pileCount = GameVars::pileCountAtDeal(numPlayers());
    GameVars::lastThrown = GameVars::NONE_THROWN;
    GameVars::gostergeShown = false;
    if (view()) view()->initGame();

    if (isSpectating()) {
        notify(PostEvent::GAME_STARTED_FOR_SPECTATOR);
    } else {
        GameVars::isFirstRound = true;
        startDeck_ = std::move(deck);
        // The starter throws without taking first, so that player begins in CAN_THROW.
        GameVars::playerState = starterPos == myPosition_ ? PlayerState::CAN_THROW : PlayerState::NOT_MY_TURN;
        if (view()) view()->dealHand(startDeck_);
    }
    notify(PostEvent::GAME_STARTED);
}

// Applies a take by the current player. The turn does not move here; it moves with the throw that
// follows. The pile count is stored before the checks, so it stays current even when the take is
// then refused.
void GameManager::tileTake(const TakeTileMsg::Take& take) {
    if (take.pileCount) GameVars::pileCount = *take.pileCount;

    const int taker = currentPlayerPos_;
    const int takerScreen = getUIPos(taker);
    // Guards the own hand: a take that arrives when none is due, such as a repeated one, must not
    // add a tile to it.
    if (!isSpectating() && taker == myPosition_ && GameVars::playerState != PlayerState::CAN_TAKE) {
        logger.warn("\t\tGameState != canTake = " + std::to_string(static_cast<int>(GameVars::playerState)));
        return;
    }
    // Joined in the middle of a hand, the taker is not known until the next throw names a seat.
    if (takerScreen >= 0) notify(PostEvent::TILE_TAKEN, takerScreen);

    // A take that names its tile is played into this device's rack; one without a token is only
    // shown as another player's move.
    if (take.token) {
        const int id = *take.token;
        GameVars::isFirstRound = false;
        if (take.from == TileTakePositions::FROM_MID) {
            if (view()) view()->tileTakenFromMid(id);
        } else {
            if (view()) view()->removeMidTakableTile();
            GameVars::lastTakenTile = id;
        }
        if (rack()) rack()->pushToServerHand(id);
        if (view()) view()->disableLeftTouch();
        GameVars::playerState = PlayerState::CAN_THROW;
    } else if (seats_.at(taker) && view()) {
        if (take.from == TileTakePositions::FROM_MID) {
            view()->tileTakenFromMidBy(takerScreen);
        } else {
            // The taker took what the seat before it threw: the viewpoint's throws lie on pile 1.
            const int pile = prevPlayerPos_ == viewpointSeat() ? 1 : takerScreen;
            view()->tileTakenFrom(pile, takerScreen);
        }
    }
    if (view()) view()->updateRemainingTiles();
}

// Compares the rack with the server's hand after a throw. tileThrow drops the thrown tile from the
// server's hand before it calls this, so that tile should not count as missing.
void GameManager::repairAfterThrow() {
    if (!rack()) return;
    if (rack()->findMissing() == 1) showSystemMessage(TILES_RETURNED);
    rack()->checkInvalidTiles();
}

// Also forgets the tile taken last, which belonged to the player's previous turn.
void GameManager::turnComesToMe() {
    if (view()) view()->turnCame(numPlayers() > 2);
    SoundManager::instance().playSound(SoundList::TURN_CAME);
    GameVars::lastTakenTile = -1;
}

void GameManager::tileThrow(const ThrowTileMsg& thrown) {
    if (thrown.pileCount) GameVars::pileCount = *thrown.pileCount;
    if (view()) view()->updateRemainingTiles();

    if (!thrown.hasToken) {
        logger.error("Message token cannot be null, something wrong!");
        return;
    }
    if (!thrown.token) return;  // not a tile: logged where it was read
    const int id = *thrown.token;
    if (view()) view()->tileThrown(id);

    if (thrown.pileCount == 0) {
        endByEmptyDeck();
        return;
    }
    if (!thrown.nextPos) return;  // logged where it was read
    const int nextPos = *thrown.nextPos;
    const int thrower = currentPlayerPos_;
    const int viewpoint = viewpointSeat();
    const bool serverThrew = thrown.idleThrow;
    // A thrower not known yet (joined in the middle of a hand) has no frame to fly from.
    const int fromScreen = Seat::valid(thrower) ? getUIPos(thrower) : -1;
    // The tile is made only for a table view to show it.
    auto landOnPile = [&](TilePtr tile, int from, int pile) {
        if (!view()) return;
        if (!tile) tile = std::make_shared<Tile>(id);
        if (from < 0) view()->addTileToPile(tile, 0, pile, false);
        else view()->addTileToPile(tile, from, pile, true);
    };

    if (serverThrew && thrower == viewpoint) {
        // The server threw for the idle player (or, on a spectator's device, the idle owner).
        GameVars::isFirstRound = false;
        if (view()) {
            view()->disableLeftTouch();
            view()->removeMidTakableTile();
        }
        if (GameVars::selectedTile) GameVars::selectedTile->dropInstantly();
        landOnPile(rack() ? rack()->removeTileById(id) : nullptr, fromScreen, 1);
        if (!isSpectating()) {
            if (gameActive_ && rack()) rack()->removeFromServerHand(id);
            const auto asked = GameVars::lastThrown;
            if (GameVars::playerState == PlayerState::WAITING_THROW && asked != GameVars::NONE_THROWN && rack() &&
                rack()->findTile(static_cast<int>(asked)) == -1) {
                rack()->putTile(std::make_shared<Tile>(static_cast<int>(asked)), -1, -1, nullptr, true);
                logger.warn("GREAT! MISSING TILE CATCHED!");
                GameVars::lastThrown = GameVars::NONE_THROWN;
            }
            repairAfterThrow();
        }
        GameVars::playerState = PlayerState::NOT_MY_TURN;
    } else if (thrower != viewpoint) {
        landOnPile(nullptr, fromScreen, getUIPos(nextPos));
        if (!isSpectating() && nextPos == viewpoint) turnComesToMe();
        else if (serverThrew) GameVars::playerState = PlayerState::NOT_MY_TURN;
    } else if (isSpectating()) {
        landOnPile(nullptr, 0, 1);
    } else {
        // The player's own throw confirmed; the table view laid the tile on pile 1 at the drop.
        GameVars::isFirstRound = false;
        if (view()) view()->disableLeftTouch();
        if (rack()) rack()->removeFromServerHand(id);
        repairAfterThrow();
        if (GameVars::playerState == PlayerState::WAITING_THROW) GameVars::playerState = PlayerState::NOT_MY_TURN;
    }

    prevPlayerPos_ = currentPlayerPos_;
    setCurrentPlayerPos(nextPos);
    if (prevPlayerPos_ != currentPlayerPos_) notify(PostEvent::TURN_CHANGED);
    if (currentPlayerPos_ == myPosition_) notify(PostEvent::MY_TURN);
}

void GameManager::goDouble(int seat) {
    if (isSpectating() || !Seat::valid(seat)) return;
    if (seat == myPosition_) setDouble(true);
    if (TablePlayer* player = seats_.at(seat)) player->isDouble = true;
    notify(PostEvent::WENT_DOUBLE, seat);
}

void GameManager::gameEnded(const GameCompleteMsg& end) {
    DeviceUtils::instance().vibrate();
    setGameActive(false);
    lastActiveGameId_.clear();

    const TablePlayer* winner = seats_.at(currentPlayerPos_);
    lastWinner_ = winner ? winnerRecord(*winner) : Json();
    if (isSpectating() || currentPlayerPos_ != myPosition_) {
        if (rack()) {
            rack()->clean();
            rack()->gameEnded(end.hand, end.isDouble);
        }
        if (auto dragged = std::exchange(GameVars::selectedTile, nullptr)) dragged->removeFromParent();
    } else {
        ++GameTracker::gamesWon;
    }
    if (end.playerCount && *end.playerCount != 0) notify(PostEvent::GAME_ENDED, end.ended(lastWinner_));
}

// Ends a hand nobody won: lastWinner_ and GAME_ENDED are left alone.
void GameManager::endByEmptyDeck() {
    setGameActive(false);
    lastActiveGameId_.clear();
    notify(PostEvent::NO_TILES_LEFT);
}

void GameManager::restoreGame(const RestoredGame& r) {
    DeviceUtils::instance().vibrate();

    if (r.ownerPos != -1 && r.ownerPos != ownerPosition_) {
        ownerPosition_ = r.ownerPos;
        isOwner_ = myPosition_ != -1 && ownerPosition_ == myPosition_;
        notify(PostEvent::OWNER_CHANGED);
        if (isOwner_) showSystemMessage("Masa sahibi sizsiniz.");
    }

    gameId_ = r.gameId;
    GameVars::currentGameId = r.gameId;
    seats_ = r.players;
    watchers_ = r.spectators;
    setMyPosition(r.myPos);

    // A hand with another unique id was dealt while the connection was down: the one the model
    // knows is over, and the new one starts here with its own indicator.
    const bool wasActive = gameActive_;
    const bool sameHand =
        wasActive && (lastActiveGameId_.empty() || r.uGameId.empty() || lastActiveGameId_ == r.uGameId);
    if (!sameHand && r.active) gameStarted(r.currentTurn, r.gosterge, r.myHand, turnCount_, currentTurn_, r.uGameId);

    setDouble(r.isDouble);
    setCurrentPlayerPos(r.currentTurn);

    if (wasActive && !r.active) {
        UIUtils::showDialog("Oyun Bitti!", "Bağlantınız koptuğu sırada oyun bitti. Yeni oyun hazırlanıyor.", "Tamam");
        setGameActive(false);
        lastActiveGameId_.clear();
        notify(PostEvent::RECONNECT_GAME_ENDED);
    }

    if (r.active && !isSpectating() && rack()) {
        rack()->setServerHand(r.myHand);
        rack()->findMissing();
        if (r.currentTurn == myPosition_) {
            const int count = rack()->numberOfTiles();
            if (count == 14) turnComesToMe();
            else if (count == 15) GameVars::playerState = PlayerState::CAN_THROW;
            else logger.warn("Hand count interesting... " + std::to_string(count));
        } else {
            GameVars::playerState = PlayerState::NOT_MY_TURN;
        }
    }

    GameVars::pileCount = r.pileCount;
    if (view()) view()->restoreGroundTiles(r.ground, ownerPosition_, myPosition_, seats_);
    if (r.active) notify(PostEvent::GAME_RESTORED, r.timeLeft);
    setGameActive(r.active);
}

}  // namespace okey
