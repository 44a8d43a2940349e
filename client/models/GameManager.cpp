#include "models/GameManager.h"

#include <any>
#include <utility>

#include "utils/SoundList.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "net/JsonRead.h"
#include "objects/TableRecords.h"
#include "platform/mvc/EventBus.h"
#include "utils/SoundManager.h"
#include "utils/ViewManager.h"

namespace okey {

namespace {

// The name a table message shows: administrators of status 3 are announced as "Admin".
std::string announced(const GameManager::Json& record) {
    if (json::integer(record, "status") == 3) return "Admin";
    return json::text(record, "name", "");
}

std::string uidOf(const GameManager::Json& record) { return json::text(record, "uid", ""); }

// Index of the first record with that seat or uid, or -1.
int indexAtSeat(const GameManager::Json& list, int seat) {
    if (!GameManager::isSeat(seat)) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (TableRecords::seatOf(list[i]) == seat) return static_cast<int>(i);
    return -1;
}

int indexOfUid(const GameManager::Json& list, const std::string& uid) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (uidOf(list[i]) == uid) return static_cast<int>(i);
    return -1;
}

}  // namespace

void GameManager::notify(const char* type, std::any payload) {
    PostEvent e(type, std::move(payload));
    injector_.get<platform::mvc::EventBus>().dispatch(e);
}

void GameManager::setMyPosition(int seat) {
    myPosition_ = isSeat(seat) ? seat : -1;
    UserInfo::onTable = myPosition_ != -1;
}

void GameManager::setGameActive(bool active) {
    gameActive_ = active;
    UserInfo::gameIsActive = active;
}

void GameManager::setCurrentPlayerPos(int seat) {
    currentPlayerPos_ = isSeat(seat) ? seat : -1;
    GameVars::myTurn = currentPlayerPos_ == myPosition_;
}

void GameManager::setDouble(bool d) {
    double_ = d;
    GameVars::isDouble = d;
}

void GameManager::createGame(double gameId, double cost, double riskAmount, bool isQuick, bool isPeered,
                             bool isSecure, int turnCount, int currentTurn, bool isGostergeli, Json myRecord) {
    gameId_ = gameId;
    GameVars::currentGameId = gameId;
    gameCost_ = cost;
    riskAmount_ = riskAmount;
    isQuick_ = isQuick;
    isPeered_ = isPeered;
    isSecure_ = isSecure;
    isGostergeli_ = isGostergeli;
    turnCount_ = turnCount;
    currentTurn_ = currentTurn;

    isOwner_ = true;
    setMyPosition(0);
    ownerPosition_ = 0;
    GameVars::canSit = false;

    spectators_ = Json::array();
    players_ = Json::array();
    if (myRecord.is_object()) players_.push_back(std::move(myRecord));
    setGameActive(false);

    auto& views = ViewManager::instance();
    views.closeView(ViewKeys::CREATE_GAME);
    views.openView(ViewKeys::GAME);
}

void GameManager::joinGame(double gameId, double cost, double riskAmount, int ownerPos, int myPos, Json players,
                           Json spectators, bool isQuick, bool isPeered, bool isSecure, int turnCount,
                           int currentTurn, bool isGostergeli, bool gameActive, int gostergeId, int pileCount) {
    gameId_ = gameId;
    GameVars::currentGameId = gameId;
    gameCost_ = cost;
    riskAmount_ = riskAmount;
    players_ = TableRecords::players(&players);
    spectators_ = TableRecords::players(&spectators);
    ownerPosition_ = isSeat(ownerPos) ? ownerPos : 0;
    turnCount_ = turnCount;
    currentTurn_ = currentTurn;
    setMyPosition(myPos);
    isQuick_ = isQuick;
    isPeered_ = isPeered;
    isSecure_ = isSecure;
    isGostergeli_ = isGostergeli;
    GameVars::canSit = myPosition_ == -1;
    // A spectator never owns the table, whatever owner seat came with it.
    isOwner_ = myPosition_ != -1 && ownerPosition_ == myPosition_;

    notify(PostEvent::PLAYERS_CHANGED, true);

    setGameActive(gameActive);
    if (gameActive) {
        // The join reply does not say whose turn it is: the next throw does.
        setCurrentPlayerPos(-1);
        if (GameLayers::game) GameLayers::game->cleanGameArea();
        setDouble(false);
        setIndicator(gostergeId);
        GameVars::pileCount = pileCount;
        GameVars::lastThrown = GameVars::NONE_THROWN;
        GameVars::gostergeShown = false;
    }
}

void GameManager::sit(int pos, bool owner, const Json* me) {
    removeFromSpectators(UserInfo::fbId);
    setMyPosition(pos);
    isOwner_ = owner && myPosition_ != -1;
    // Keeps the owner seat in line with the flag, which the frames' owner mark and the
    // spectators' seat mapping read.
    if (isOwner_) ownerPosition_ = myPosition_;
    GameVars::canSit = false;
    if (me && me->is_object()) players_.push_back(*me);

    notify(PostEvent::PLAYERS_CHANGED, true);
    if (numPlayers() > 1 && isOwner_) notify(PostEvent::CAN_START_GAME);
    notify(PostEvent::SAT_ON_TABLE);
}

void GameManager::playerSit(const Json& record) {
    if (!record.is_object()) return;
    removeFromSpectators(uidOf(record));
    players_.push_back(record);
    const std::string name = announced(record);
    showSystemMessage(name == "Admin" ? "Admin masaya oturdu." : name + " masaya oturdu.");
    SoundManager::instance().playSound(SoundList::PLAYER_SIT);
    notify(PostEvent::PLAYERS_CHANGED);
    if (numPlayers() > 1) notify(PostEvent::CAN_START_GAME);
}

void GameManager::playerCame(const Json& record) {
    if (!record.is_object()) return;
    const bool unseen = json::integer(record, "status") == 4;
    if (!unseen) {
        spectators_.push_back(record);
        notify(PostEvent::SPECTATORS_CHANGED);
        const std::string name = announced(record);
        showSystemMessage(name == "Admin" ? "Admin masaya katıldı." : name + " masaya katıldı.");
    }
    notify(PostEvent::PLAYER_JOINED, record);
}

void GameManager::updateOwner(const std::string& ownerUid) {
    const int index = indexOfUid(players_, ownerUid);
    const int seat = index < 0 ? -1 : TableRecords::seatOf(players_[static_cast<std::size_t>(index)]);
    if (seat < 0) {
        logger.error("New owner is not found! Impossible");
        return;
    }
    if (seat == ownerPosition_) return;
    ownerPosition_ = seat;
    isOwner_ = myPosition_ != -1 && ownerPosition_ == myPosition_;
    notify(PostEvent::OWNER_CHANGED);
    if (isOwner_) showSystemMessage("Masa sahibi sizsiniz.");
}

void GameManager::playerStand(int seat, const std::string& ownerUid) {
    const int index = indexAtSeat(players_, seat);
    if (index >= 0) {
        Json record = players_[static_cast<std::size_t>(index)];
        const std::string name = announced(record);
        showSystemMessage(name == "Admin" ? "Admin masadan kalktı." : name + " masadan kalktı.");
        spectators_.push_back(record);
        players_.erase(static_cast<std::size_t>(index));
    }
    updateOwner(ownerUid);
    notify(PostEvent::PLAYER_LEFT, seat);
    if (isSeat(seat) && seat == myPosition_) {
        isOwner_ = false;
        setMyPosition(-1);
        GameVars::canSit = true;
        if (GameLayers::game) GameLayers::game->cleanGameArea();
        notify(PostEvent::STAND);
        notify(PostEvent::PLAYERS_CHANGED, true);
    } else {
        notify(PostEvent::PLAYERS_CHANGED);
    }
    aloneCheck();
}

void GameManager::playerLeft(int seat, const std::string& ownerUid) {
    const int index = indexAtSeat(players_, seat);
    if (index >= 0) {
        const std::string name = announced(players_[static_cast<std::size_t>(index)]);
        showSystemMessage(name == "Admin" ? "Admin masadan ayrıldı." : name + " masadan ayrıldı.");
        players_.erase(static_cast<std::size_t>(index));
    }
    updateOwner(ownerUid);
    notify(PostEvent::PLAYER_LEFT, seat);
    aloneCheck();
}

void GameManager::aloneCheck() {
    const bool alone = numPlayers() <= 1;
    if (isOwner_) {
        if (alone && gameActive_) {
            if (GameLayers::game) GameLayers::game->prepareForNewGame();
            setGameActive(false);
            notify(PostEvent::PLAYERS_LEFT_ME_ALONE);
        } else if (alone) {
            notify(PostEvent::STILL_WAITING_PLAYERS);
        } else if (!gameActive_) {
            notify(PostEvent::CAN_START_GAME);
        }
    } else if (alone && gameActive_) {
        if (GameLayers::game) GameLayers::game->prepareForNewGame();
        setGameActive(false);
        notify(PostEvent::PLAYERS_LEFT_HIM_ALONE);
    }
}

void GameManager::removeFromSpectators(const std::string& uid) {
    const int index = indexOfUid(spectators_, uid);
    if (index < 0) return;
    spectators_.erase(static_cast<std::size_t>(index));
    notify(PostEvent::SPECTATORS_CHANGED);
}

void GameManager::leaveGame() {
    isOwner_ = false;
    players_ = Json::array();
    // Off the table and out of its hand: the lobby must not think the player still sits in a
    // running hand (a dropped connection would then take the reconnect path).
    setMyPosition(-1);
    setGameActive(false);
    lastActiveGameId_.clear();
    if (GameLayers::game) GameLayers::game->cleanGameArea();
    notify(PostEvent::CLEAR_CHAT);
}

void GameManager::updatePlayersChips(const std::string& uid, double change) {
    const int index = indexOfUid(players_, uid);
    if (index < 0) return;
    Json& record = players_[static_cast<std::size_t>(index)];
    record["userId"] = uid;
    record["chips"] = json::number(record, "chips", 0) + change;
    notify(PostEvent::PLAYER_CHIP_CHANGED, record);
}

void GameManager::showSystemMessage(const std::string& text) { notify(PostEvent::SYSTEM_MESSAGE, text); }

const GameManager::Json* GameManager::getPlayer(int seat) const {
    const int index = indexAtSeat(players_, seat);
    return index < 0 ? nullptr : &players_[static_cast<std::size_t>(index)];
}

const GameManager::Json* GameManager::getPlayerFromUID(const std::string& uid) const {
    const int index = indexOfUid(players_, uid);
    return index < 0 ? nullptr : &players_[static_cast<std::size_t>(index)];
}

std::string GameManager::getPlayerName(const std::string& uid) const {
    if (const Json* record = getPlayerFromUID(uid)) return json::text(*record, "name", "");
    logger.error("Player " + uid + " is not in the game");
    return "";
}

int GameManager::getUIPos(int seat) const {
    if (!isSeat(seat)) return -1;
    const int viewpoint = isSeat(viewpointSeat()) ? viewpointSeat() : 0;
    return (seat - viewpoint + 4) % 4;
}

}  // namespace okey
